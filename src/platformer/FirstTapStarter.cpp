#include "platformer/FirstTapStarter.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "platformer/Checkpoint.h"
#include "platformer/GameHooks.h"
#include "platformer/GameManager.h"
#include "platformer/Player.h"

void FirstTapStarter::onCreate() {
    bindMethod("LetJumpsThrough", [] {
        if (Player::Instance) Player::Instance->playerStart = true;
    });
    // Only stand in for the level windows while they are not there.
    if (!GameHooks::TapToStartStatus) {
        GameHooks::TapToStartStatus = [this](bool show) { m_waiting = show; };
        m_ownsHook = true;
    }
}

void FirstTapStarter::onDestroy() {
    if (m_ownsHook) GameHooks::TapToStartStatus = nullptr;
}

void FirstTapStarter::onUpdate() {
    Player* p = Player::Instance;
    if (!m_waiting || !p || p->playerDead || p->playerRespawning) return;
    if (!eng::Input::pointerDown() && !eng::Input::getButtonDown("Jump")) return;
    m_waiting = false;
    int direction = 1;
    if (GameManager::instance && GameManager::instance->LevelSpawnPoint)
        if (auto* cp = GameManager::instance->LevelSpawnPoint->gameObject().getComponentInParent<Checkpoint>())
            direction = cp->spawnDirection;
    p->StartPlayerRun(direction);
    invoke("LetJumpsThrough", startDelay);
}
