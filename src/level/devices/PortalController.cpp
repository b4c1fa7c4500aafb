#include "level/devices/PortalController.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "platformer/Player.h"

void PortalController::onCreate() {
    if (secondPortal) secondPortalController = secondPortal->getComponent<PortalController>();
    animator = gameObject().getComponent<eng::Animator>();
    bindMethod("EnablePortal", [this] { EnablePortal(); });
}

void PortalController::onStart() {
    // A portal drawn facing right (x scale 1) lets the bunny out to the left.
    direction = -int(transform().localScale().x);
}

void PortalController::DisablePortalForSec() {
    disabled = true;
    cancelInvoke("EnablePortal");
    invoke("EnablePortal", 1.0f);
}

void PortalController::onTriggerEnter(eng::Collider& other) {
    if (disabled || !other.compareTag("Player") || !secondPortal) return;
    Player* player = other.gameObject().getComponent<Player>();
    if (!player) return;
    if (animator) animator->play("Portal_in", 0, 0);
    AudioHooks::sfx("portal");
    if (secondPortalController) {
        if (secondPortalController->animator) secondPortalController->animator->play("Portal_out", 0, 0);
        secondPortalController->DisablePortalForSec();
    }
    const eng::Vec3 exit = secondPortal->transform().position();
    player->transform().setPosition({exit.x, exit.y, 0});
    player->moveX = secondPortalController ? secondPortalController->direction : player->moveX;
    player->Speed += eng::Vec2{float(direction) * 50, 50};
}
