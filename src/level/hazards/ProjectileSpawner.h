#pragma once
// The gun of a shooter: copies its projectile at the barrel, facing the way the
// shooter faces. The shooter's attack animation calls InstantiateProjectile.
#include "engine/Component.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class Health;

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class ProjectileSpawner : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    Health* owner = nullptr;
    eng::GameObject* projectile = nullptr;
    eng::Transform* gunBarrel = nullptr;

    // The copy, or null when there is no projectile to copy.
    eng::GameObject* InstantiateProjectile();

    void onCreate() override;
};
