#pragma once
// Sound in the browser through OpenAL (which the browser build runs on Web
// Audio): each voice gets an OpenAL source; time is still kept by the base
// device so that lengths and positions match the silent one. Clips are decoded
// once (Ogg Vorbis with stb_vorbis, WAV read directly) into OpenAL buffers.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class WebAudioDevice : public AudioDevice {
public:
    // False when no audio device could be opened.
    bool open();
    ~WebAudioDevice() override;

protected:
    void onStart(VoiceState& v) override;
    void onStop(VoiceState& v) override;
    void onVolume(VoiceState& v) override;
    void onPause(VoiceState& v, bool paused) override;

private:
    unsigned bufferFor(const AudioClip& clip);
    int freeSource();
    void* m_device = nullptr;
    void* m_context = nullptr;
    std::vector<unsigned> m_sources;
    std::map<std::string, unsigned> m_buffers;  // 0: the clip could not be decoded
};

}  // namespace eng
