/*
 * Requests its track once on start, with one-second fades; the log line is written with or without
 * a manager.
 */
#include "audio/BackgroundMusic.h"

#include "audio/AudioManager.h"
#include "engine/Log.h"

void BackgroundMusic::onStart() {
    if (AudioManager::Instance) AudioManager::Instance->PlayMusic("休闲战斗", 1);
    eng::Log::info("播放背景音乐");
}
