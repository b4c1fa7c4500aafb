#pragma once
// Where sources play. Every device keeps playback time itself, on the engine's
// real time (Time::realtimeSinceStartup), so a voice ends at its clip's length
// and reports its position the same way with sound (the SDL mixer) or without
// (the silent device of headless runs and tests).
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class AudioClip;

class AudioDevice {
public:
    using Voice = uint32_t;  // 0 = none

    // Room for the voices of a busy moment, so that a sound starting mid-level
    // does not grow the list.
    AudioDevice() { m_voices.reserve(32); }
    virtual ~AudioDevice() = default;

    // The device sources play on; a silent one until the back end installs another.
    static AudioDevice& current();
    static void install(std::unique_ptr<AudioDevice> device);

    // A clip that must be ready before its first play (decoded by a back end that
    // decodes): a scene's sound effects, so none is read from disk mid-level. A
    // device installed later makes the clips asked for so far ready too.
    static void prepare(std::shared_ptr<const AudioClip> clip);

    Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, bool music);
    void stop(Voice v);
    void setVolume(Voice v, float volume);
    void pause(Voice v, bool paused);
    // Pauses every voice (the app went to the background) and resumes them.
    void pauseAll(bool paused);
    bool isPlaying(Voice v) const;  // started, not stopped, not at its end
    double position(Voice v) const; // seconds into the clip
    size_t voiceCount() const;      // playing voices
    // Global volumes (settings).
    float musicVolume = 1, soundVolume = 1;

protected:
    struct VoiceState {
        Voice id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false, music = false, paused = false;
        double startedAt = 0;  // real time the position was last 0 (moves with pauses)
        double pausedAt = 0;
        int channel = -1;      // back end's channel
    };
    // Hooks for a back end that makes sound; the silent device does nothing.
    virtual void onPrepare(const AudioClip&) {}
    virtual void onStart(VoiceState&) {}
    virtual void onStop(VoiceState&) {}
    virtual void onVolume(VoiceState&) {}
    virtual void onPause(VoiceState&, bool) {}
    static double now();
    VoiceState* find(Voice v);
    const VoiceState* find(Voice v) const;
    bool ended(const VoiceState& s) const;

    std::vector<VoiceState> m_voices;
    Voice m_next = 1;
    bool m_allPaused = false;
};

// No output: keeps time only.
class SilentAudioDevice : public AudioDevice {};

}  // namespace eng
