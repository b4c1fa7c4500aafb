#pragma once
// The sandbox's walker: runs along the tiles pixel by pixel, falls off ledges,
// climbs one-pixel bumps, turns at walls and jumps on "Jump". It shows that tile colliders
// answer the queries that actors make.
#include "engine/Component.h"

namespace app {

class SandboxRunner : public eng::Copyable<SandboxRunner> {
public:
    float speed = 60;     // px/s
    float gravity = 400;  // px/s^2
    float jumpSpeed = 180;  // px/s, on a "Jump" press while on the ground
    int turns = 0;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    bool solidAt(float dx, float dy) const;
    float m_dir = 1, m_vy = 0, m_carryX = 0, m_carryY = 0;
    int m_report = 0;
};

}  // namespace app
