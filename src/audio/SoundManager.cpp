/*
 * Keeps one sound manager across scene loads and ties the two jump hooks to it, each call going
 * through Instance.
 */
#include "audio/SoundManager.h"

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::onCreate() {
    if (Instance && Instance != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    // The name must match the one that bunnyJumpSound passes to invoke.
    bindMethod("Jump2SoundActive", [this] { jump2SoundActive = true; });
    AudioHooks::BunnyJumpSound = [] { if (Instance) Instance->bunnyJumpSound(); };
    AudioHooks::BunnyJump2Sound = [] { if (Instance) Instance->bunnyJump2Sound(); };
}

void SoundManager::onStart() {
    if (Instance == this) eng::keepAcrossLoads(gameObject());
}

void SoundManager::onDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    AudioHooks::BunnyJumpSound = nullptr;
    AudioHooks::BunnyJump2Sound = nullptr;
}

void SoundManager::bunnyJumpSound() {
    // Each jump clears the flag, and the delayed call sets it again 0.1 later.
    jump2SoundActive = false;
    invoke("Jump2SoundActive", 0.1f);
}
