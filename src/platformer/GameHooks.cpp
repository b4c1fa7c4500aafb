/*
 * Empties the hook slots, after which call() skips them.
 */
#include "platformer/GameHooks.h"

// A slot added to the struct needs a line here too, or it keeps its target.
void GameHooks::clear() {
    Dust = nullptr;
    SpriteStep = nullptr;
    ShowPlayerSprite = nullptr;
    RunParticle = nullptr;
    DressDeadBunny = nullptr;
    PlayAnimation = nullptr;
    ShowSprite = nullptr;
    FindAnimator = nullptr;
    HasSprite = nullptr;
    ResetTextsTimer = nullptr;
    RevivePanelStatus = nullptr;
    TapToStartStatus = nullptr;
    ReviveHealth = nullptr;
    ResetFirstBoss = nullptr;
}
