#pragma once
// A freed chick's icon on the world map: it pops out of the won level's flag to
// a random point around it, waits a moment, then flies to the home button and
// moves one chick from the record's pending chicks into the village queue.
#include "engine/Component.h"
#include "engine/Math.h"

class ChickIcon : public eng::Copyable<ChickIcon> {
public:
    float radius = 60;
    float smoothTime1 = 0.12f, maxSpeed1 = 4000, deltaTime1 = 1.0f / 60;
    float smoothTime2 = 0.25f, maxSpeed2 = 3000, deltaTime2 = 1.0f / 60;
    eng::Vec2 velocity;
    eng::Vec3 startPos, middlePos;
    bool target1Reached = false, target2Reached = false;

    void changeBool() { target1Reached = true; }
    void resetMiddlePos();
    bool inFlight() const;

    void onStart() override;
    void onUpdate() override;

private:
    eng::Vec2 stepTowards(eng::Vec2 goal, float smoothTime, float maxSpeed, float dt);
    double m_changeAt = -1;
};
