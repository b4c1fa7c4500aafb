#include "platformer/GameHooks.h"

void GameHooks::clear() {
    BunnyJumpSound = nullptr;
    BunnyJump2Sound = nullptr;
    PlaySFX = nullptr;
    Dust = nullptr;
    SpriteStep = nullptr;
    ShowPlayerSprite = nullptr;
    RunParticle = nullptr;
    DressDeadBunny = nullptr;
    PlayAnimation = nullptr;
    ShowSprite = nullptr;
    FindAnimator = nullptr;
    HasSprite = nullptr;
    SetFlashAmount = nullptr;
    PlayMusic = nullptr;
    ResetTextsTimer = nullptr;
    RevivePanelStatus = nullptr;
    TapToStartStatus = nullptr;
    ReviveHealth = nullptr;
    ResetFirstBoss = nullptr;
}
