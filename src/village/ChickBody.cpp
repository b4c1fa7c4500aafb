/*
 * Moves one chick and keeps its place in a house. Two things run side by side: the fly() routine,
 * started a second after onStart(), gives the body upward impulses, while onUpdate() watches for
 * landings and walks the chick sideways to random targets. They share touchGround, which landed()
 * sets and fly() clears, so a new hop waits for a landing. No walking happens before the first
 * landing.
 */
#include "village/ChickBody.h"

#include <cmath>

#include "engine/Body.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/SavingScript.h"
#include "village/VillageController.h"

// A copy takes over only the two tuning values. The heart, the target and the cached components
// start empty, so onCreate() looks them up on the copy's own object instead of pointing into the
// source.
ChickBody::ChickBody(const ChickBody& o)
    : eng::Copyable<ChickBody>(o), moveSpeed(o.moveSpeed), flyHeight(o.flyHeight) {}

void ChickBody::onCreate() {
    m_body = gameObject().getComponent<eng::Body>();
    m_renderer = gameObject().getComponent<eng::SpriteRenderer>();
    m_anim = gameObject().getComponent<eng::Animator>();
    bindMethod("ActivateChick", [this] { activateChick(); });
    bindMethod("HeartAnim", [this] { heartAnim(); });
    if (!heart)
        for (eng::Transform* c : transform().children())
            if (c->gameObject().name() == "heart") heart = &c->gameObject();
}

void ChickBody::onEnable() { m_saveSub = SavingScript::saveAllDataEvent.add([this] { save(); }); }
void ChickBody::onDisable() { SavingScript::saveAllDataEvent.remove(m_saveSub); }

void ChickBody::onStart() {
    setNewTarget();
    if (m_anim) m_anim->play("ChickSpawn");
    invoke("ActivateChick", 1.0f);
    x2 = transform().position().x;
}

void ChickBody::activateChick() {
    if (m_body) m_body->freezeRotation = true;
    // flyingActive stays true once fly() runs, so activating the chick again adds no second hop
    // loop.
    if (!flyingActive) startRoutine(fly());
}

eng::Routine ChickBody::fly() {
    flyingActive = true;
    for (;;) {
        const float w = eng::Random::range(0.5f, 2.0f);
        // With flyHeight at 70 the impulse lies between 35 and 105. If the chick is still in the
        // air, this round passes without a hop and the loop just waits again.
        if (touchGround && m_body) {
            // Up is the chick's own up; chicks never turn, so it is the world's.
            m_body->addImpulse({0, flyHeight * eng::Random::range(0.5f, 1.5f)});
            if (m_anim) m_anim->setBool("fly", false);
            touchGround = false;
        }
        co_await eng::wait(w);
    }
}

void ChickBody::landed() {
    touchGround = true;
    firstGroundTouch = true;
    // The animator's "fly" flag runs opposite to its name: true from landing, false from take-off.
    if (m_anim) m_anim->setBool("fly", true);
}

void ChickBody::onUpdate() {
    const bool grounded = m_body && m_body->grounded();
    // Only the change from air to ground counts as a landing; a chick that stays on the floor does
    // not land again every frame.
    if (grounded && !m_wasGrounded) landed();
    m_wasGrounded = grounded;
    if (!firstGroundTouch) return;
    moveToTarget();
    flipSprite();
}

void ChickBody::setNewTarget() {
    targetSet = false;
    float x = float(eng::Random::range(-40, 40));
    if (actualTarget) x += actualTarget->transform().position().x;
    tempTarget = {x, transform().position().y};
    targetSet = true;
}

void ChickBody::moveToTarget() {
    if (!targetSet) return;
    eng::Vec3 p = transform().position();
    const float step = moveSpeed * eng::Time::deltaTime();
    const float dx = tempTarget.x - p.x;
    // The last step is cut to the remaining distance so the chick cannot overshoot and jitter. At
    // speed 14 and a frame of 0.02 s a step is 0.28: 5 units away it moves 0.28, 0.1 away it moves
    // 0.1 and then picks a new target.
    p.x += std::abs(dx) <= step ? dx : (dx > 0 ? step : -step);
    transform().setPosition({p.x, p.y, 0});
    if (std::abs(tempTarget.x - p.x) < 0.2f) setNewTarget();
}

void ChickBody::flipSprite() {
    x1 = transform().position().x;
    // The art faces right: mirrored whenever the chick did not move right.
    if (m_renderer) m_renderer->flipX = !(x1 > x2);
    x2 = x1;
}

void ChickBody::heartAnim() {
    if (heart) {
        heart->setActive(true);
        if (auto* a = heart->getComponent<eng::Animator>()) a->play("HeartSpawn", 0, 0);
    }
    // Each pop books the next one, so a single call keeps the heart beating once a second.
    invoke("HeartAnim", 1.0f);
}

void ChickBody::hideHeart() {
    if (heart) heart->setActive(false);
}

void ChickBody::save() {
    if (SavingScript* r = SavingScript::instance) r->saveInt(buildingIdx, "C2" + std::to_string(idx));
}

void ChickBody::load() {
    SavingScript* r = SavingScript::instance;
    buildingIdx = r ? r->loadInt("C2" + std::to_string(idx), -1) : -1;
    VillageController* v = VillageController::Instance;
    HouseSite* house = v ? v->houseAt(buildingIdx) : nullptr;
    if (buildingIdx != -1 && house) {
        v->moveIn(*this, *house, false);
        // actualTarget is read without a check, so moveIn() must have set it by now.
        const eng::Vec3 h = actualTarget->transform().position();
        transform().setPosition({h.x, h.y + 5, 0});
        return;
    }
    // No house, or one the village does not have (a damaged save): the chick
    // waits near the centre for a place, and its saved value stays until it gets one.
    const float x = eng::Random::range(-10.0f, 10.0f);
    const float floorY = v ? v->floorLine : -114.5f;
    transform().setPosition({x, floorY, 0});
}
