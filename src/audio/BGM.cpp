/*
 * On start, asks the manager for a track with one-second fades; without a manager it only logs.
 */
#include "audio/BGM.h"

#include "audio/AudioManager.h"
#include "engine/Log.h"

void BGM::onStart() {
    if (AudioManager::Instance) AudioManager::Instance->PlayMusic("休闲战斗", 1);
    eng::Log::info("播放背景音乐");
}
