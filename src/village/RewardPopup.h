#pragma once
// A reward icon on the village screen that flies to a counter in two phases: a
// quick hop to a point on a circle around where it appeared, a short pause,
// then along a curved path to its target, crediting `amountInOnePopup` of its
// pending amount to the currency when it arrives. Pooled: it deactivates on arrival.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class RectTransform;
}
class HouseSite;

class RewardPopup : public eng::Copyable<RewardPopup> {
public:
    enum class Kind { Carrot, Coin, Food };
    Kind kind = Kind::Carrot;

    float radiusMin = 40, radiusMax = 90;
    float smoothTime_1 = 0.12f, maxSpeed_1 = 4000, deltaTime_1 = 1.0f / 60;
    float phase1_speed = 1;
    float phase2_startSpeed = 0.7f, phase2_speed_step = 0.6f;
    float height_min = 0.08f, height_max = 0.3f;
    float height = 0.2f;  // the food pop-up's fixed bulge

    float phase2_speed = 0.7f;
    float count = 0;
    eng::Vec2 velocity, startPos, middlePos;
    eng::Vec2 point_0, point_1, point_2, point_3, point_4;
    bool target_1_reached = false, invoked = false;

    eng::RectTransform* target = nullptr;
    int amountInOnePopup = 1;
    HouseSite* house = nullptr;
    bool worldTarget = false;

    // Starts a flight from `from` (canvas units from the bottom-left corner).
    void Launch(eng::Vec2 from);
    eng::Vec2 RandomCircle(eng::Vec2 center) const;
    void CalculatePoints();
    void ChangeBool() { target_1_reached = true; }
    void MoveToTarget_1();
    void MoveToTarget_2();
    float arrivalDistance() const { return kind == Kind::Food ? 0.2f : 0.1f; }
    eng::Vec2 position() const;
    eng::Vec2 targetPosition() const;

    void onCreate() override;
    void onUpdate() override;

private:
    void place(eng::Vec2 p);
    void Arrive();
    eng::RectTransform* m_rect = nullptr;
};
