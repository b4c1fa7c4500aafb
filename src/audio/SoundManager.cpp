#include "audio/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platformer/GameHooks.h"

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::onCreate() {
    if (Instance && Instance != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    bindMethod("Jump2SoundActive", [this] { jump2SoundActive = true; });
    GameHooks::BunnyJumpSound = [] { if (Instance) Instance->BunnyJumpSound(); };
    GameHooks::BunnyJump2Sound = [] { if (Instance) Instance->BunnyJump2Sound(); };
}

void SoundManager::onStart() {
    if (Instance == this) eng::keepAcrossLoads(gameObject());
}

void SoundManager::onDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    GameHooks::BunnyJumpSound = nullptr;
    GameHooks::BunnyJump2Sound = nullptr;
}

void SoundManager::BunnyJumpSound() {
    jump2SoundActive = false;
    invoke("Jump2SoundActive", 0.1f);
}
