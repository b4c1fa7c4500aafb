#pragma once
// The gun of a shooter: copies its projectile at the barrel, facing the way the
// shooter faces. The shooter's attack animation calls instantiateProjectile.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Transform;
}  // namespace eng
class Health;

class ProjectileSpawner : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<ProjectileSpawner>& fields();
    Health* owner = nullptr;
    eng::GameObject* projectile = nullptr;
    eng::Transform* gunBarrel = nullptr;

    // The copy, or null when there is no projectile to copy.
    eng::GameObject* instantiateProjectile();

    void onCreate() override;
};
