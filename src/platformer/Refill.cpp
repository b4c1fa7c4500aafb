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
    if (!Pickable || !other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    if (!p || !p->UseRefillDash()) return;
    Pickable = false;
    presentation::showSprite(gameObject(), false);
    RespawnTimer = 2.5f;
    AudioHooks::sfx("dash_refill");
    if (PixelCameraController::instance) PixelCameraController::instance->Shake(0.1f);
}

void Refill::onUpdate() {
    if (RespawnTimer <= 0) return;
    RespawnTimer -= eng::Time::deltaTime();
    if (RespawnTimer <= 0) {
        Pickable = true;
        presentation::showSprite(gameObject(), true);
    }
}
