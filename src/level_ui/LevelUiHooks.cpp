/*
 * Sends a scene load through the loading screen's slot when it is filled, else straight to the
 * world, and can empty every slot at once.
 */
#include "level_ui/LevelUiHooks.h"

#include "audio/AudioManager.h"
#include "engine/World.h"

void LevelUiHooks::loadScene(int scene, bool stopMusic) {
    if (LoadLevel) {
        LoadLevel(scene, stopMusic);
        return;
    }
    // Only the direct load fades the music here; a filled slot is handed stopMusic instead.
    if (stopMusic && AudioManager::Instance) AudioManager::Instance->stopMusic(0.5f);
    eng::World::current().loadScene(scene);
}

void LevelUiHooks::clear() {
    ShowRewardedVideo = nullptr;
    IsAnyRewardedLoaded = nullptr;
    VideoShowing = nullptr;
    RequestNativeAd = nullptr;
    ReportScore = nullptr;
    LoadLevel = nullptr;
    LevelExists = nullptr;
    StartFirstBoss = nullptr;
    CutsceneRunning = nullptr;
    ResetLava = nullptr;
}
