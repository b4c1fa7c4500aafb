/*
 * Drives one carrot through two phases kept in canMove and idle. onStart schedules the bound
 * "CanMove" call, which sets the flag, and startAnimation in TitleOverlay can set it sooner.
 * Arriving within 0.1 of endPos swaps canMove for idle, and resetPosition clears both.
 */
#include "menu/TitleCarrot.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/services/SmoothDamp.h"

void TitleCarrot::onCreate() {
    bindMethod("CanMove", [this] { canMove = true; });
}

void TitleCarrot::onStart() { invoke("CanMove", delayTime); }

void TitleCarrot::onUpdate() {
    const eng::Vec2 pos = transform().localPosition().xy();
    if (idle && !canMove) {
        if (eng::Vec2::distance(pos, idlePos1) < 0.1f) p = true;
        if (eng::Vec2::distance(pos, idlePos2) < 0.1f) p = false;
        const eng::Vec2 goal = p ? idlePos2 : idlePos1;
        const eng::Vec2 d = goal - pos;
        const float len = d.length();
        // The snap also covers a distance of zero, which would otherwise divide by zero. With
        // idleTime 0.5, a carrot 2 units away covers a quarter of the way this frame.
        transform().setLocalPosition(eng::Vec3(len <= idleTime ? goal : pos + d * (idleTime / len)));
    } else if (canMove) {
        if (eng::Vec2::distance(pos, endPos) >= 0.1f) {
            const float dt = eng::Time::deltaTime();
            const float x = eng::smoothDamp(pos.x, endPos.x, buttonVelocity.x, smoothTime, dt);
            const float y = eng::smoothDamp(pos.y, endPos.y, buttonVelocity.y, smoothTime, dt);
            transform().setLocalPosition({x, y, 0});
        } else {
            canMove = false;
            idle = true;
        }
    }
}

void TitleCarrot::resetPosition() {
    canMove = false;
    idle = false;
    transform().setLocalPosition(eng::Vec3(origPos));
}
