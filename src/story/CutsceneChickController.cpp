/*
 * Makes a picture's chick hop and wander by two separate paths. After a one-second hold
 * ActivateChick turns gravity on and starts the Fly loop, which moves the body vertically by
 * impulses. The ground sensor calls Landed, which permits the next hop and, the first time, lets
 * onUpdate walk the chick sideways between random targets.
 */
#include "story/CutsceneChickController.h"

#include <cmath>

#include "engine/Body.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

void CutsceneChickController::onCreate() {
    // Held where the picture put it for a second, then it drops and starts hopping.
    if (auto* b = gameObject().getComponent<eng::Body>()) b->gravityScale = 0;
}

void CutsceneChickController::onStart() {
    SetNewTarget();
    if (auto* a = gameObject().getComponent<eng::Animator>(); a && a->hasState("ChickSpawn")) a->play("ChickSpawn");
    bindMethod("ActivateChick", [this] { ActivateChick(); });
    invoke("ActivateChick", 1);
    x_1 = x_2 = transform().position().x;
}

void CutsceneChickController::ActivateChick() {
    if (auto* b = gameObject().getComponent<eng::Body>()) {
        b->gravityScale = 1;
        b->freezeRotation = true;
    }
    // Fly never clears flyingActive, so another activation cannot add a second hop loop.
    if (!flyingActive) startRoutine(Fly());
}

eng::Routine CutsceneChickController::Fly() {
    flyingActive = true;
    for (;;) {
        const float w = eng::Random::range(0.5f, 2.0f);
        // True from the start, so the first pass hops at once. Later, a chick still in the air
        // when the wait ends sits out another random wait. With fly_height 110 the impulse is 55
        // to 165.
        if (touchGround) {
            if (auto* b = gameObject().getComponent<eng::Body>()) b->addImpulse({0, fly_height * eng::Random::range(0.5f, 1.5f)});
            if (auto* a = gameObject().getComponent<eng::Animator>()) a->setBool("fly", false);
            touchGround = false;
        }
        co_await eng::wait(w);
    }
}

void CutsceneChickController::Landed() {
    touchGround = true;
    firstGroundTouch = true;
    if (auto* a = gameObject().getComponent<eng::Animator>()) a->setBool("fly", true);
}

void CutsceneChickController::SetNewTarget() {
    targetSet = false;
    // Up to 40 units to either side of the anchor: an anchor at x 200 gives about 160 to 240.
    // Without one the range lies around x 0.
    float x = float(eng::Random::range(-40, 40));
    if (actual_target) x += actual_target->transform().position().x;
    temp_target = {x, transform().position().y};
    targetSet = true;
}

void CutsceneChickController::MoveToTarget() {
    if (!targetSet) return;
    const eng::Vec3 p = transform().position();
    const float dx = temp_target.x - p.x;
    const float step = move_speed * eng::Time::deltaTime();
    // Stops exactly on the target when a step would pass it, which avoids jitter around it. At 12
    // units/s and a 0.02 s frame the step is 0.24.
    const float x = std::abs(dx) <= step ? temp_target.x : p.x + (dx > 0 ? step : -step);
    // Keeps the current y, so walking does not disturb the hop.
    transform().setPosition({x, p.y, 0});
    if (std::abs(temp_target.x - x) < 0.2f) SetNewTarget();
}

void CutsceneChickController::FlipSprite() {
    x_1 = transform().position().x;
    // Compares with the previous frame's x, so it must follow the move; a frame without movement
    // counts as facing left.
    if (auto* r = gameObject().getComponent<eng::SpriteRenderer>()) r->flipX = !(x_1 > x_2);
    x_2 = x_1;
}

void CutsceneChickController::onUpdate() {
    if (!firstGroundTouch) return;
    MoveToTarget();
    FlipSprite();
}
