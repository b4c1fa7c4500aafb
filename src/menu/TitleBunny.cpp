/*
 * Steps the image toward endPos in local space while canMove is set, and leaves it alone once it
 * is within 0.2 units.
 */
#include "menu/TitleBunny.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void TitleBunny::onUpdate() {
    if (!canMove) return;
    const eng::Vec2 pos = transform().localPosition().xy();
    const eng::Vec2 d = endPos - pos;
    const float len = d.length();
    if (len <= 0.2f) return;
    const float step = speed * eng::Time::deltaTime() * 100;
    // A step as long as the rest of the way lands exactly on endPos instead of overshooting.
    transform().setLocalPosition(len <= step ? eng::Vec3(endPos) : eng::Vec3(pos + d * (step / len)));
}

void TitleBunny::resetPosition() {
    canMove = false;
    transform().setLocalPosition(eng::Vec3(origPos));
}
