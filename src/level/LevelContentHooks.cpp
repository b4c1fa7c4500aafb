/*
 * Empties each slot, after which call() does nothing until a function is plugged in again.
 */
#include "level/LevelContentHooks.h"

void LevelContentHooks::clear() {
    AddCarrot = nullptr;
    AddCoin = nullptr;
    AddStar = nullptr;
    AddChick = nullptr;
    HideTimer = nullptr;
    StopTimer = nullptr;
    VictoryPanelStatus = nullptr;
    ShowTutorialWindow = nullptr;
    MeleeAttackDamage = nullptr;
}
