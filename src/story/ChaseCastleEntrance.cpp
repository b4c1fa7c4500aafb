/*
 * Turns the player's entry into the boss room into a stop, a dialogue and a restart. The trigger
 * takes the input and starts the dialogue, which later calls SpawnBoss and StartMovement back on
 * this door. Both ends find each other through pointers or the static Instance.
 */
#include "story/ChaseCastleEntrance.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/bosses/ChaserBoss.h"
#include "level_ui/LevelUiHooks.h"
#include "platformer/Player.h"
#include "story/ChaseCastleDialogue.h"

void ChaseCastleEntrance::onCreate() {
    Instance = this;
    // Lets invoke find the method by name when the trigger delays it.
    bindMethod("StopMovement", [this] { StopMovement(); });
    // Captures nothing and looks the chaser up at call time, so it does nothing when there is
    // none.
    LevelUiHooks::StartFirstBoss = [] {
        if (!ChaserBoss::Instance) return;
        ChaserBoss::Instance->canMove = true;
        ChaserBoss::Instance->Respawn();
    };
}

void ChaseCastleEntrance::onStart() {
    if (!dialogueController) dialogueController = ChaseCastleDialogue::Instance;
}

void ChaseCastleEntrance::onDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    LevelUiHooks::StartFirstBoss = nullptr;
}

void ChaseCastleEntrance::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    if (!p || p->playerDead) return;
    // Tested before any player state changes, so re-entering mid-dialogue cannot take the run away
    // again.
    if (dialogueController && dialogueController->running()) return;  // one dialogue at a time
    p->playerStart = false;
    // Input is lost at once but moveX stays for 1.5 s, carrying the bunny into the room. The
    // dialogue restores it only at 7.1 s.
    invoke("StopMovement", 1.5f);
    if (dialogueController) dialogueController->StartDialogue();
    else eng::Log::info("The castle entrance has no dialogue");
}

void ChaseCastleEntrance::StopMovement() {
    if (Player::Instance && !Player::Instance->playerDead) Player::Instance->moveX = 0;
}

void ChaseCastleEntrance::StartMovement() {
    // A bunny that died during the dialogue waits for its revive and the tap that
    // follows; only a living one gets its run back here.
    Player* p = Player::Instance;
    if (!p || p->playerDead) return;
    p->moveX = 1;
    p->playerStart = true;
}

void ChaseCastleEntrance::SpawnBoss() {
    if (boss) boss->setActive(true);
}
