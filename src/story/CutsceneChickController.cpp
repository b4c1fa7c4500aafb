/*
 * Walks a chick along x towards random targets while a routine makes it hop with upward impulses.
 * Gravity is off from onCreate until activateChick runs a second after onStart, and walking waits
 * for the first call of landed. touchGround links the two halves: landed sets it, and fly clears
 * it on each hop.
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
    setNewTarget();
    if (auto* a = gameObject().getComponent<eng::Animator>(); a && a->hasState("ChickSpawn")) a->play("ChickSpawn");
    bindMethod("ActivateChick", [this] { activateChick(); });
    invoke("ActivateChick", 1);
    // Both start at the present x, so the first flipSprite compares with the place the chick began
    // at.
    x1 = x2 = transform().position().x;
}

void CutsceneChickController::activateChick() {
    if (auto* b = gameObject().getComponent<eng::Body>()) {
        b->gravityScale = 1;
        b->freezeRotation = true;
    }
    // The flag keeps a second activation from starting a second hopping loop.
    if (!flyingActive) startRoutine(fly());
}

eng::Routine CutsceneChickController::fly() {
    flyingActive = true;
    for (;;) {
        const float w = eng::Random::range(0.5f, 2.0f);
        // touchGround starts true, so the first impulse comes at activation, before any landing.
        // Later, a chick still in the air when a wait ends gets a new wait instead of a hop. With
        // flyHeight 110 the impulse lies between 55 and 165.
        if (touchGround) {
            if (auto* b = gameObject().getComponent<eng::Body>()) b->addImpulse({0, flyHeight * eng::Random::range(0.5f, 1.5f)});
            if (auto* a = gameObject().getComponent<eng::Animator>()) a->setBool("fly", false);
            touchGround = false;
        }
        co_await eng::wait(w);
    }
}

void CutsceneChickController::landed() {
    touchGround = true;
    firstGroundTouch = true;
    if (auto* a = gameObject().getComponent<eng::Animator>()) a->setBool("fly", true);
}

void CutsceneChickController::setNewTarget() {
    targetSet = false;
    // An anchor at x 200 gives targets from 160 to 240; without an anchor they lie around x 0.
    float x = float(eng::Random::range(-40, 40));
    if (actualTarget) x += actualTarget->transform().position().x;
    tempTarget = {x, transform().position().y};
    targetSet = true;
}

void CutsceneChickController::moveToTarget() {
    if (!targetSet) return;
    const eng::Vec3 p = transform().position();
    const float dx = tempTarget.x - p.x;
    const float step = moveSpeed * eng::Time::deltaTime();
    // The last step lands exactly on the target instead of swinging round it. At speed 12 and 60
    // frames a second a step is 0.2. y is kept as it is, so walking does not disturb a hop.
    const float x = std::abs(dx) <= step ? tempTarget.x : p.x + (dx > 0 ? step : -step);
    transform().setPosition({x, p.y, 0});
    if (std::abs(tempTarget.x - x) < 0.2f) setNewTarget();
}

void CutsceneChickController::flipSprite() {
    x1 = transform().position().x;
    // Going from x 10 to 10.2 leaves the sprite unflipped, 10 to 9.8 flips it, and so does no
    // movement at all.
    if (auto* r = gameObject().getComponent<eng::SpriteRenderer>()) r->flipX = !(x1 > x2);
    x2 = x1;
}

void CutsceneChickController::onUpdate() {
    if (!firstGroundTouch) return;
    moveToTarget();
    flipSprite();
}
