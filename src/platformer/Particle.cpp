/*
 * Adds the speed to a counter each frame, moves by its whole pixels and carries the rest over.
 * Life is counted down first, so a particle that runs out neither moves nor changes colour in that
 * frame.
 */
#include "platformer/Particle.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Halves go to the even neighbour, so a speed of 0.5 moves every second frame.
float roundEven(float v) { return std::nearbyint(v); }
}  // namespace

void Particle::onCreate() {
    if (!spriteRenderer) spriteRenderer = gameObject().getComponent<eng::SpriteRenderer>();
    m_startingLife = life;
}

void Particle::onStart() {
    const eng::Vec3 p = transform().position();
    m_position = {roundEven(p.x), roundEven(p.y)};
    transform().setPosition({m_position.x, m_position.y, 0});
    // The set speed acts as a bound: 2 becomes a value between -2 and 2, drawn once.
    if (randomRangeXSpeed) speed.x = eng::Random::range(-speed.x, speed.x);
    if (randomRangeYSpeed) speed.y = eng::Random::range(-speed.y, speed.y);
}

void Particle::onUpdate() {
    if (life > 0) {
        life -= eng::Time::deltaTime();
        if (life <= 0) {
            destroyMe();
            return;
        }
    }
    movementCounter = movementCounter + speed;
    // With a speed of 0.75 the steps are 1, 0, 1, 1: three pixels in four frames.
    const eng::Vec2 step{roundEven(movementCounter.x), roundEven(movementCounter.y)};
    movementCounter = movementCounter - step;
    m_position = m_position + step;
    transform().setPosition({m_position.x, m_position.y, 0});
    // A starting life of 0 cannot be divided by; t stays 1, which keeps the starting colour.
    const float t = m_startingLife != 0 ? std::clamp(life / m_startingLife, 0.0f, 1.0f) : 1.0f;
    const eng::Color c = eng::Color::lerp(finalColor, startingColor, t);
    if (spriteRenderer && !(spriteRenderer->color == c)) spriteRenderer->color = c;
}

void Particle::destroyMe() { eng::destroy(gameObject()); }
