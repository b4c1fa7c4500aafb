#pragma once
// One flying carrot of the title: delayTime after it wakes it flies from
// origPos to endPos with a critically damped ease, then bobs between idlePos1
// and idlePos2 by a fixed step per frame.
#include "engine/Component.h"
#include "engine/Math.h"

class TitleCarrot : public eng::Copyable<TitleCarrot> {
public:
    eng::Vec2 endPos, origPos, idlePos1, idlePos2;
    bool canMove = false, idle = false, p = false;
    eng::Vec3 buttonVelocity;
    float smoothTime = 0.5f, delayTime = 0.5f, idleTime = 0.5f;

    void resetPosition();
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
};
