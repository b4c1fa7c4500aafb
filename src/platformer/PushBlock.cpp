/*
 * Builds up fall speed while off the ground, then moves the block in the after-update.
 */
#include "platformer/PushBlock.h"

#include "engine/Time.h"
#include "platformer/Calc.h"

void PushBlock::onUpdate() {
    Actor::onUpdate();
    wasOnGround = onGround;
    onGround = OnGround();
    // At 60 frames a second each step adds 15 px/s downward, reaching -240 after 16 frames.
    if (!onGround) Speed.y = Calc::Approach(Speed.y, MaxFall, Gravity * eng::Time::deltaTime());
}

void PushBlock::onAfterUpdate() {
    if (MoveV(Speed.y * eng::Time::deltaTime())) Speed.y = 0;
}
