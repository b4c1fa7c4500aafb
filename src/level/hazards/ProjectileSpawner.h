#pragma once
// The gun of a shooter: copies its projectile at the barrel, facing the way the
// shooter faces. The shooter's attack animation calls InstantiateProjectile.
#include "engine/Component.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class Health;

class ProjectileSpawner : public eng::Component {
public:
    Health* owner = nullptr;
    eng::GameObject* projectile = nullptr;
    eng::Transform* gunBarrel = nullptr;

    // The copy, or null when there is no projectile to copy.
    eng::GameObject* InstantiateProjectile();

    void onCreate() override;
};
