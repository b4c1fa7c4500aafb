#include "story/LavaCastleEntrance.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "platformer/Player.h"
#include "story/LavaCastleDialogue.h"
#include "story/RisingLava.h"

void LavaCastleEntrance::onCreate() {
    Instance = this;
    bindMethod("StopMovement", [this] { StopMovement(); });
}

void LavaCastleEntrance::onStart() {
    if (!dialogueController) dialogueController = LavaCastleDialogue::Instance;
    if (!lava) lava = RisingLava::Instance;
    if (dialogueController) dialogueController->StartMovement = [this] { StartMovement(); };
    setDoors(true);
}

void LavaCastleEntrance::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LavaCastleEntrance::setDoors(bool closed) {
    if (!doors) return;
    if (auto* r = doors->getComponent<eng::SpriteRenderer>()) r->sprite = closed ? sprite_door_closed : sprite_door_open;
    for (eng::Collider* c : doors->colliders()) c->setEnabled(closed);
}

void LavaCastleEntrance::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    if (!p || p->playerDead) return;
    if (triggered) {
        // Back from a revive: the lava that stopped at the death rises again once
        // the bunny runs in through the door after the tap. The glide back to a
        // checkpoint below can cross the door, and that is not an entry.
        if (!p->playerStart || p->playerRespawning) return;
        if (!m_defeated && lava && dialogueController && !dialogueController->running()) lava->lavaMoving = true;
        return;
    }
    triggered = true;
    // Its input goes at once; it runs on a few steps into the tower before it stops.
    p->playerStart = false;
    invoke("StopMovement", 0.6f);
    if (dialogueController) {
        dialogueController->player = &p->gameObject();
        dialogueController->StartDialogue();
    } else {
        StartMovement();
    }
}

void LavaCastleEntrance::StopMovement() {
    if (Player::Instance && !Player::Instance->playerDead) Player::Instance->moveX = 0;
}

void LavaCastleEntrance::StartMovement() {
    // A bunny that died during the dialogue waits for its revive and the tap.
    if (Player* p = Player::Instance; p && !p->playerDead) {
        p->moveX = 1;
        p->playerStart = true;
    }
}

void LavaCastleEntrance::ShowLifeBar() {
    if (m_defeated || !hud_fight) return;
    if (auto* a = hud_fight->getComponent<eng::Animator>()) a->play("BossHudShowLifebar");
}

void LavaCastleEntrance::BossDefeated() {
    if (m_defeated) return;
    m_defeated = true;
    if (lava) lava->lavaMoving = false;
    if (hud_fight)
        if (auto* a = hud_fight->getComponent<eng::Animator>()) a->play("BossHudHideLifebar");
    setDoors(false);
}
