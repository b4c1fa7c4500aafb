#pragma once
// Sound through SDL_mixer: each voice gets a mixer channel; time is still kept
// by the base device so that lengths and positions match the silent one.
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SdlAudioDevice : public AudioDevice {
public:
    // False when no audio device could be opened.
    static bool open();
    ~SdlAudioDevice() override;

protected:
    void onPrepare(const AudioClip& clip) override;
    void onStart(VoiceState& v) override;
    void onStop(VoiceState& v) override;
    void onVolume(VoiceState& v) override;
    void onPause(VoiceState& v, bool paused) override;

private:
    Mix_Chunk* chunkFor(const AudioClip& clip);
    std::map<std::string, Mix_Chunk*, std::less<>> m_chunks;
};

}  // namespace eng
