/*
 * Waits for a press while a run is pending, then starts the run in the direction the game manager
 * gives. Jump input counts only once the delayed LetJumpsThrough has set playerStart. A respawn
 * raises the waiting flag again through the TapToStartStatus hook.
 */
#include "platformer/FirstTapStarter.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "platformer/GameHooks.h"
#include "platformer/GameManager.h"
#include "platformer/Player.h"

void FirstTapStarter::onCreate() {
    bindMethod("LetJumpsThrough", [] {
        if (Player::Instance) Player::Instance->playerStart = true;
    });
    // Only stand in for the level windows while they are not there.
    if (!GameHooks::TapToStartStatus) {
        // The closure holds this object's pointer, so onDestroy has to empty the slot. m_ownsHook
        // stops it from emptying a slot that was already filled by another module.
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
    p->startPlayerRun(GameManager::instance ? GameManager::instance->spawnDirection() : 1);
    invoke("LetJumpsThrough", startDelay);
}

void FirstTapStarter::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    fields().read(p, o.addComponent<FirstTapStarter>());
}

const eng::FieldTable<FirstTapStarter>& FirstTapStarter::fields() {
    static const eng::FieldTable<FirstTapStarter> table{{"startDelay", &FirstTapStarter::startDelay}};
    return table;
}
