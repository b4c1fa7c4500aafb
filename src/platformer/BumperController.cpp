#include "platformer/BumperController.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "platformer/Player.h"
#include "platformer/Presentation.h"

void BumperController::onCreate() {
    if (!animator) animator = &gameObject();
}

void BumperController::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    if (!p) return;
    // The bunny is never rotated, so its own axes are the world's.
    const eng::Vec2 d = p->transform().position().xy() - transform().position().xy();
    presentation::playAnimation(*animator, "Bumper_hit");
    AudioHooks::sfx("bumper");
    p->speed = d * 20;  // not normalised on purpose
    p->moveX = d.x > 0 ? 1 : -1;
}
