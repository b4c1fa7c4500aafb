/*
 * A pickup that ends the player's dash cooldown, then hides and comes back after 2.5 seconds. The
 * trigger calls take it and start m_respawnTimer; onUpdate counts that down and makes it pickable
 * again.
 */
#include "platformer/Refill.h"

#include "audio/AudioHooks.h"
#include "camera/PixelCameraController.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platformer/Player.h"
#include "platformer/Presentation.h"

void Refill::onCreate() {
    if (!presentation::hasSprite(gameObject()))
        eng::Log::info("This refill has no spriterenderer attached to it");
}

void Refill::onTriggerEnter(eng::Collider& other) { onTriggerStay(other); }

void Refill::onTriggerStay(eng::Collider& other) {
    if (!m_pickable || !other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    // useRefillDash clears the cooldown as it answers, so it is asked only after the pickable
    // test. A player with no cooldown running leaves the refill in place.
    if (!p || !p->useRefillDash()) return;
    m_pickable = false;
    presentation::showSprite(gameObject(), false);
    m_respawnTimer = 2.5f;
    AudioHooks::sfx("dash_refill");
    if (PixelCameraController::instance) PixelCameraController::instance->shake(0.1f);
}

void Refill::onUpdate() {
    if (m_respawnTimer <= 0) return;
    m_respawnTimer -= eng::Time::deltaTime();
    if (m_respawnTimer <= 0) {
        m_pickable = true;
        presentation::showSprite(gameObject(), true);
    }
}
