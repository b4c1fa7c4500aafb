#pragma once
// A freed chick's icon on the world map: it pops out of the won level's flag to
// a random point around it, waits a moment, then flies to the home button and
// moves one chick from the record's pending chicks into the village queue.
#include "engine/Component.h"
#include "engine/Math.h"

class ChickIcon : public eng::Copyable<ChickIcon> {
public:
    float radius = 60;
    float smoothTime_1 = 0.12f, maxSpeed_1 = 4000, deltaTime_1 = 1.0f / 60;
    float smoothTime_2 = 0.25f, maxSpeed_2 = 3000, deltaTime_2 = 1.0f / 60;
    eng::Vec2 velocity;
    eng::Vec3 startPos, middlePos;
    bool target_1_reached = false, target_2_reached = false;

    void ChangeBool() { target_1_reached = true; }
    void ResetMiddlePos();
    bool inFlight() const;

    void onStart() override;
    void onUpdate() override;

private:
    eng::Vec2 StepTowards(eng::Vec2 goal, float smoothTime, float maxSpeed, float dt);
    double m_changeAt = -1;
};
