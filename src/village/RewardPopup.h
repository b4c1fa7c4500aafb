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
    float smoothTime1 = 0.12f, maxSpeed1 = 4000, deltaTime1 = 1.0f / 60;
    float phase1Speed = 1;
    float phase2StartSpeed = 0.7f, phase2SpeedStep = 0.6f;
    float heightMin = 0.08f, heightMax = 0.3f;
    float height = 0.2f;  // the food pop-up's fixed bulge

    float phase2Speed = 0.7f;
    float count = 0;
    eng::Vec2 velocity, startPos, middlePos;
    eng::Vec2 point0, point1, point2, point3, point4;
    bool target1Reached = false, invoked = false;

    eng::RectTransform* target = nullptr;
    int amountInOnePopup = 1;
    HouseSite* house = nullptr;
    bool worldTarget = false;

    // Starts a flight from `from` (canvas units from the bottom-left corner).
    void launch(eng::Vec2 from);
    eng::Vec2 randomCircle(eng::Vec2 center) const;
    void calculatePoints();
    void changeBool() { target1Reached = true; }
    void moveToTarget1();
    void moveToTarget2();
    float arrivalDistance() const { return kind == Kind::Food ? 0.2f : 0.1f; }
    eng::Vec2 position() const;
    eng::Vec2 targetPosition() const;

    void onCreate() override;
    void onUpdate() override;

private:
    void place(eng::Vec2 p);
    void arrive();
    eng::RectTransform* m_rect = nullptr;
};
