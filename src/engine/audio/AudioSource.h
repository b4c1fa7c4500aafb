#pragma once
// Plays clips from an object: one main clip with volume and loop (play, stop,
// pause), and fire-and-forget one-shots. `music` puts it on the music channel.
#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioDevice.h"

namespace eng {

class AudioClip;

class AudioSource : public Copyable<AudioSource> {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    bool music = false;
    float pitch = 1;  // kept for callers; playback is at the clip's own rate

    float volume() const { return m_volume; }
    void setVolume(float v);
    void play();
    void stop();
    void pause();
    bool isPlaying() const;
    float time() const;  // seconds into the main clip
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

    AudioSource(const AudioSource& o) : Copyable<AudioSource>(o), clip(o.clip), loop(o.loop),
        playOnAwake(o.playOnAwake), mute(o.mute), music(o.music), pitch(o.pitch), m_volume(o.m_volume) {}
    AudioSource() = default;

private:
    float m_volume = 1;
    AudioDevice::Voice m_voice = 0;
};

}  // namespace eng
