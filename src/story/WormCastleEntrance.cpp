#include "story/WormCastleEntrance.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/enemies/WormEnemy.h"
#include "platformer/Player.h"
#include "story/RoomCamera.h"
#include "story/WormCastleDialogue.h"

void WormCastleEntrance::onCreate() {
    Instance = this;
    bindMethod("StopMovement", [this] { StopMovement(); });
    bindMethod("ShowLifeBar", [this] { ShowLifeBar(); });
}

void WormCastleEntrance::onStart() {
    if (!dialogueController) dialogueController = WormCastleDialogue::Instance;
    if (boss) {
        boss->MaxRun = 0;
        boss->moveX = 0;
    }
    setDoors(false);
}

void WormCastleEntrance::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void WormCastleEntrance::setDoors(bool closed) {
    if (!doors) return;
    if (auto* r = doors->getComponent<eng::SpriteRenderer>()) r->sprite = closed ? sprite_door_closed : sprite_door_open;
    for (eng::Collider* c : doors->colliders()) c->setEnabled(closed);
}

void WormCastleEntrance::onTriggerEnter(eng::Collider& other) {
    if (triggered || !other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    if (!p || p->playerDead) return;
    triggered = true;
    p->playerStart = false;
    invoke("StopMovement", 0.5f);
    if (dialogueController) dialogueController->StartDialogue();
}

void WormCastleEntrance::StopMovement() {
    if (Player::Instance && !Player::Instance->playerDead) Player::Instance->moveX = 0;
    setDoors(true);
}

void WormCastleEntrance::StartMovement() {
    // A bunny that died during the dialogue waits for its revive and the tap; the fight still begins.
    if (Player* p = Player::Instance; p && !p->playerDead) {
        p->moveX = 1;
        p->playerStart = true;
    }
    invoke("ShowLifeBar", 0.6f);
}

void WormCastleEntrance::BossStartMovement() {
    if (!boss) return;
    boss->moveX = -1;
    boss->Facing = Facings::Left;
    boss->MaxRun = 140;
}

void WormCastleEntrance::ShowLifeBar() {
    if (m_defeated || !hud_fight) return;  // beaten before its bar came up: no bar
    if (auto* a = hud_fight->getComponent<eng::Animator>()) a->play("BossHudShowLifebar");
}

void WormCastleEntrance::BossDefeated() {
    if (m_defeated) return;  // one defeat, one clearing of the locks
    m_defeated = true;
    AudioHooks::sfx("boss_defeat");
    boss = nullptr;  // a beaten worm goes away
    cancelInvoke("ShowLifeBar");
    if (hud_fight)
        if (auto* a = hud_fight->getComponent<eng::Animator>()) a->play("BossHudHideLifebar");
    startRoutine(HideLockTiles());
}

eng::Routine WormCastleEntrance::HideLockTiles() {
    m_clearing = true;
    story::RoomCamera::showRoom(roomView, lockViewSize);
    for (size_t i = 0; i < lockTiles.size(); ++i) {
        if (eng::GameObject* t = lockTiles[i]) {
            if (auto* a = t->getComponent<eng::Animator>()) a->play("TileLock_Hide");
            startRoutine(SetLockTileUnActive(int(i)));
        }
        co_await eng::wait(0.4f);
    }
    co_await eng::wait(4 * 0.4f);
    story::RoomCamera::backToPlayer();
    m_clearing = false;
}

eng::Routine WormCastleEntrance::SetLockTileUnActive(int i) {
    co_await eng::wait(1);
    if (eng::GameObject* t = lockTiles[size_t(i)]) t->setActive(false);
}
