/*
 * Counts Life down, moves the object by whole pixels and blends its colour once per frame.
 * onCreate keeps the full life as the divisor of the fade, and onStart rounds the position before
 * any step is added to it. When Life runs out, the object is destroyed without moving again.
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
    startingLife = Life;
}

void Particle::onStart() {
    const eng::Vec3 p = transform().position();
    Position = {roundEven(p.x), roundEven(p.y)};
    transform().setPosition({Position.x, Position.y, 0});
    if (randomRangeXSpeed) Speed.x = eng::Random::range(-Speed.x, Speed.x);
    if (randomRangeYSpeed) Speed.y = eng::Random::range(-Speed.y, Speed.y);
}

void Particle::onUpdate() {
    if (Life > 0) {
        Life -= eng::Time::deltaTime();
        if (Life <= 0) {
            DestroyMe();
            return;
        }
    }
    movementCounter = movementCounter + Speed;
    const eng::Vec2 step{roundEven(movementCounter.x), roundEven(movementCounter.y)};
    // The remainder waits for the next frame: a speed of -1.5 gives a step of -2 (leaving 0.5),
    // then -1 (leaving 0).
    movementCounter = movementCounter - step;
    Position = Position + step;
    transform().setPosition({Position.x, Position.y, 0});
    // Runs from 1 (starting colour) to 0 (final colour). A startingLife of 0 cannot be divided by,
    // so the starting colour stays.
    const float t = startingLife != 0 ? std::clamp(Life / startingLife, 0.0f, 1.0f) : 1.0f;
    const eng::Color c = eng::Color::lerp(finalColor, startingColor, t);
    if (spriteRenderer && !(spriteRenderer->color == c)) spriteRenderer->color = c;
}

void Particle::DestroyMe() { eng::destroy(gameObject()); }
