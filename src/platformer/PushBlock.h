#pragma once
// A block with gravity that the bunny shoves along the ground one pixel per push.
// It has no horizontal speed of its own: only a pusher's MoveHExact moves it sideways.
#include "platformer/Actor.h"

class PushBlock : public Actor {
public:
    float Gravity = 900;   // px/s^2
    float MaxFall = -240;  // px/s

    void onUpdate() override;
    void onAfterUpdate() override;
};
