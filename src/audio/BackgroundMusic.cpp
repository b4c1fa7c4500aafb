/*
 * Asks the audio manager, if there is one, for this scene's clip.
 */
#include "audio/BackgroundMusic.h"

#include "audio/AudioManager.h"
#include "engine/Log.h"

void BackgroundMusic::onStart() {
    if (AudioManager::Instance) AudioManager::Instance->playMusic(clip, 1);
    eng::Log::info("播放背景音乐");
}
