#pragma once
// The hit area of a melee attack. The attack animation switches the area on
// (AttackHitBox) and off (clear); each thing with health is hit once per attack.
#include <vector>

#include "engine/Component.h"

namespace eng {
class Collider;
class PolygonCollider;
}  // namespace eng
class Health;

class HitBoxManager : public eng::Component {
public:
    enum class HitBoxes { AttackHitBox = 0, Clear = 1 };

    eng::PolygonCollider* attack1 = nullptr;
    std::vector<eng::PolygonCollider*> colliders;
    eng::PolygonCollider* localCollider = nullptr;
    Health* owner = nullptr;
    std::vector<Health*> healthsDamaged;

    void setHitBox(HitBoxes value);

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;
};
