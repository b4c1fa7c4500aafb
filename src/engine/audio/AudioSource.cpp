/*
 * Drives one main voice on the current device through the id in m_voice, where 0 means none. mute
 * is read when a volume is sent, so changing it alone does not alter a sounding voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace eng {

void AudioSource::setVolume(float v) {
    m_volume = std::clamp(v, 0.0f, 1.0f);
    if (m_voice) AudioDevice::current().setVolume(m_voice, mute ? 0 : m_volume);
}

void AudioSource::play() {
    // Stopping first keeps one main voice at most; play after pause therefore starts from the
    // beginning.
    stop();
    if (!clip) return;
    m_voice = AudioDevice::current().play(clip, mute ? 0 : m_volume, loop, music);
}

void AudioSource::stop() {
    if (m_voice) AudioDevice::current().stop(m_voice);
    m_voice = 0;
}

void AudioSource::pause() {
    if (m_voice) AudioDevice::current().pause(m_voice, true);
}

bool AudioSource::isPlaying() const { return m_voice && AudioDevice::current().isPlaying(m_voice); }

float AudioSource::time() const { return m_voice ? float(AudioDevice::current().position(m_voice)) : 0.0f; }

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    // The id is dropped, so stop() and disabling do not cut a one-shot.
    AudioDevice::current().play(std::move(oneShot), mute ? 0 : m_volume * volumeScale, false, music);
}

void AudioSource::onCreate() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace eng
