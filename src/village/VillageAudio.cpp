/*
 * Turns a sound's name into a lower-case clip name, so "Claim" requests village_claim, and passes
 * requests to the audio hooks.
 */
#include "village/VillageAudio.h"

#include <cctype>

#include "audio/AudioHooks.h"

void VillageAudio::play(const std::string& what) {
    std::string clip = "village_";
    for (char c : what) clip += char(std::tolower(static_cast<unsigned char>(c)));
    AudioHooks::call(AudioHooks::PlaySFX, clip, 1.0f, 0.0f, 0.0f, false);
}

void VillageAudio::music() { AudioHooks::call(AudioHooks::PlayMusic, std::string(kMusic), 1.0f); }
