/*
 * Turns each live fireball about the wheel's centre by a small rotation every frame; the radius is
 * not stored but follows from the ball's current offset.
 */
#include "level/hazards/FireWheel.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"

void FireWheel::onUpdate() {
    // Degrees this frame: 90 a second at 1/60 s gives 1.5.
    const float angle = rotationSpeed * eng::Time::deltaTime() * float(rotationDir);
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const eng::Vec3 hub = transform().position();
    for (eng::GameObject* ball : fireballs) {
        if (!ball || ball->destroyed()) continue;
        eng::Transform& t = ball->transform();
        const eng::Vec3 p = t.position();
        const float dx = p.x - hub.x, dy = p.y - hub.y;
        // Only the position turns, so the fireball keeps its own orientation as it circles.
        t.setPosition({hub.x + dx * c - dy * s, hub.y + dx * s + dy * c, p.z});
    }
}
