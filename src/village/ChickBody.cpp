/*
 * Moves a village chick about: it hops at random intervals and walks to random points around its
 * target. The first landing unlocks walking, and each frame onUpdate detects landings, then moves,
 * then turns the sprite by the distance just moved. The chick's house index is saved under its own
 * key whenever the save event fires, and Load uses it to move the chick back in or leave it near
 * the centre.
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

// Only the two tuning values are passed on by hand. Body, renderer and animator belong to the
// copied object, and onCreate looks them up there.
ChickBody::ChickBody(const ChickBody& o)
    : eng::Copyable<ChickBody>(o), move_speed(o.move_speed), fly_height(o.fly_height) {}

void ChickBody::onCreate() {
    m_body = gameObject().getComponent<eng::Body>();
    m_renderer = gameObject().getComponent<eng::SpriteRenderer>();
    m_anim = gameObject().getComponent<eng::Animator>();
    bindMethod("ActivateChick", [this] { ActivateChick(); });
    bindMethod("HeartAnim", [this] { HeartAnim(); });
    if (!heart)
        for (eng::Transform* c : transform().children())
            if (c->gameObject().name() == "heart") heart = &c->gameObject();
}

// Subscribed only while enabled, so the event does not call a chick that is disabled or gone.
void ChickBody::onEnable() { m_saveSub = SavingScript::saveAllDataEvent.add([this] { Save(); }); }
void ChickBody::onDisable() { SavingScript::saveAllDataEvent.remove(m_saveSub); }

void ChickBody::onStart() {
    SetNewTarget();
    if (m_anim) m_anim->play("ChickSpawn");
    invoke("ActivateChick", 1.0f);
    x_2 = transform().position().x;
}

void ChickBody::ActivateChick() {
    if (m_body) m_body->freezeRotation = true;
    // ActivateChick may be called again, but a second Fly loop would double the hops.
    if (!flyingActive) startRoutine(Fly());
}

eng::Routine ChickBody::Fly() {
    flyingActive = true;
    for (;;) {
        // Each round waits 0.5 to 2 s, whether or not the chick hopped. A landing during the wait
        // is used only in the next round.
        const float w = eng::Random::range(0.5f, 2.0f);
        if (touchGround && m_body) {
            // Up is the chick's own up; chicks never turn, so it is the world's.
            m_body->addImpulse({0, fly_height * eng::Random::range(0.5f, 1.5f)});
            if (m_anim) m_anim->setBool("fly", false);
            touchGround = false;
        }
        co_await eng::wait(w);
    }
}

void ChickBody::Landed() {
    touchGround = true;
    firstGroundTouch = true;
    if (m_anim) m_anim->setBool("fly", true);
}

void ChickBody::onUpdate() {
    const bool grounded = m_body && m_body->grounded();
    // Only the change from air to ground counts, so standing still does not land again every
    // frame.
    if (grounded && !m_wasGrounded) Landed();
    m_wasGrounded = grounded;
    if (!firstGroundTouch) return;
    MoveToTarget();
    FlipSprite();
}

// The point lies up to 40 to either side of the target, or of x = 0 when there is none.
void ChickBody::SetNewTarget() {
    targetSet = false;
    float x = float(eng::Random::range(-40, 40));
    if (actual_target) x += actual_target->transform().position().x;
    temp_target = {x, transform().position().y};
    targetSet = true;
}

void ChickBody::MoveToTarget() {
    if (!targetSet) return;
    eng::Vec3 p = transform().position();
    const float step = move_speed * eng::Time::deltaTime();
    const float dx = temp_target.x - p.x;
    // The last step is cut to the distance left, so the chick does not overshoot and tremble
    // around the point: with 0.3 to go and a step of 0.5 it moves 0.3.
    p.x += std::abs(dx) <= step ? dx : (dx > 0 ? step : -step);
    transform().setPosition({p.x, p.y, 0});
    if (std::abs(temp_target.x - p.x) < 0.2f) SetNewTarget();
}

void ChickBody::FlipSprite() {
    x_1 = transform().position().x;
    // The art faces right: mirrored whenever the chick did not move right.
    if (m_renderer) m_renderer->flipX = !(x_1 > x_2);
    x_2 = x_1;
}

void ChickBody::HeartAnim() {
    if (heart) {
        heart->setActive(true);
        if (auto* a = heart->getComponent<eng::Animator>()) a->play("HeartSpawn", 0, 0);
    }
    // Calls itself again every second, so a pulse still pending shows the heart again after
    // HideHeart.
    invoke("HeartAnim", 1.0f);
}

void ChickBody::HideHeart() {
    if (heart) heart->setActive(false);
}

void ChickBody::Save() {
    if (SavingScript* r = SavingScript::instance) r->SaveInt(buildingIdx, "C2" + std::to_string(idx));
}

void ChickBody::Load() {
    SavingScript* r = SavingScript::instance;
    buildingIdx = r ? r->LoadInt("C2" + std::to_string(idx), -1) : -1;
    VillageController* v = VillageController::Instance;
    HouseSite* house = v ? v->houseAt(buildingIdx) : nullptr;
    if (buildingIdx != -1 && house) {
        v->moveIn(*this, *house, false);
        // Relies on moveIn having set actual_target; the chick then starts 5 above it.
        const eng::Vec3 h = actual_target->transform().position();
        transform().setPosition({h.x, h.y + 5, 0});
        return;
    }
    // No house, or one the village does not have (a damaged save): the chick
    // waits near the centre for a place, and its saved value stays until it gets one.
    const float x = eng::Random::range(-10.0f, 10.0f);
    const float floorY = v ? v->floorLine : -114.5f;
    transform().setPosition({x, floorY, 0});
}
