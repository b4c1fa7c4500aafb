/*
 * Plays voices through SDL_mixer. Each clip file is decoded into a chunk kept by path, and a
 * started voice remembers the mixer channel it plays on, with -1 for none. Stop, volume and pause
 * act through that number and leave the mixer alone when it is negative. open() must succeed
 * first, because it sets up the mixer that the destructor closes.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace eng {

bool SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info(std::string("No sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    // Chunks go after all channels are halted and before the mixer closes.
    for (auto& [k, c] : m_chunks) Mix_FreeChunk(c);
    Mix_CloseAudio();
}

Mix_Chunk* SdlAudioDevice::chunkFor(const AudioClip& clip) {
    // Looked up by the path's own text: a sound starting builds no string.
    const std::string& key = clip.file().native();
    auto it = m_chunks.find(key);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(key.c_str());
    if (!c) Log::info("Cannot decode " + key + ": " + Mix_GetError());
    // A failed load is stored as null too, so a bad file is tried and logged once.
    m_chunks[key] = c;
    return c;
}

void SdlAudioDevice::onPrepare(const AudioClip& clip) { chunkFor(clip); }

void SdlAudioDevice::onStart(VoiceState& v) {
    Mix_Chunk* c = chunkFor(*v.clip);
    if (!c) return;
    // Loop count -1 repeats forever, 0 plays once; the result is -1 when no channel is free.
    v.channel = Mix_PlayChannel(-1, c, v.loop ? -1 : 0);
    // A channel handed to a new voice no longer belongs to the old one.
    if (v.channel >= 0)
        for (auto& other : m_voices)
            if (&other != &v && other.channel == v.channel) other.channel = -1;
    onVolume(v);
}

void SdlAudioDevice::onStop(VoiceState& v) {
    if (v.channel >= 0) Mix_HaltChannel(v.channel);
    v.channel = -1;
}

void SdlAudioDevice::onVolume(VoiceState& v) {
    if (v.channel < 0) return;
    const float global = v.music ? musicVolume : soundVolume;
    // Volume 0.5 with a global of 0.5 gives 32 out of 128.
    Mix_Volume(v.channel, int(std::clamp(v.volume * global, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioDevice::onPause(VoiceState& v, bool paused) {
    if (v.channel < 0) return;
    if (paused) Mix_Pause(v.channel);
    else Mix_Resume(v.channel);
}

}  // namespace eng
