/*
 * Moves the sprite at constant speed towards one of two end points and swaps target on arrival.
 */
#include "level/pickups/CollectibleMovement.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void CollectibleMovement::onUpdate() {
    if (!moving || !sprite) return;
    const eng::Vec2 holder = transform().position().xy();
    // End points are subtracted: a holder at x 100 with endPoint_1.x 30 gives x 70.
    const eng::Vec2 first = holder - endPoint_1.xy();
    const eng::Vec2 second = holder - endPoint_2.xy();
    const eng::Vec2 target = to1stEndPoint ? first : second;
    const eng::Vec2 at = sprite->position().xy();
    const eng::Vec2 d = target - at;
    const float maxStep = speed * eng::Time::deltaTime();
    const float len = d.length();
    // Snapping to a target within one step prevents overshoot.
    const eng::Vec2 next = (len <= maxStep || len == 0) ? target : at + d * (maxStep / len);
    sprite->setPosition({next.x, next.y, 0});
    if (eng::Vec2::distance(next, first) < 0.1f) to1stEndPoint = false;
    if (eng::Vec2::distance(next, second) < 0.1f) to1stEndPoint = true;
}
