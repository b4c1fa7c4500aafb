/*
 * Sets the slots back to null, so GameHooks::call skips them.
 */
#include "platformer/GameHooks.h"

void GameHooks::clear() {
    ResetTextsTimer = nullptr;
    RevivePanelStatus = nullptr;
    TapToStartStatus = nullptr;
    ReviveHealth = nullptr;
    ResetFirstBoss = nullptr;
}
