/*
 * Keeps the list of voices and works out from clock readings, not from sound output, where each
 * one stands. play adds a VoiceState and returns its id; the other calls look that id up, and an
 * unknown one is ignored or answers false or 0. Position is the current time, or pausedAt while
 * held, minus startedAt. The hooks let a derived device follow along.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

namespace eng {
namespace {
std::unique_ptr<AudioDevice>& slot() {
    static std::unique_ptr<AudioDevice> d;
    return d;
}
// Shared pointers here keep prepared clips alive, so that install can replay them to a new device.
std::vector<std::shared_ptr<const AudioClip>>& prepared() {
    static std::vector<std::shared_ptr<const AudioClip>> clips;
    return clips;
}
}  // namespace

AudioDevice& AudioDevice::current() {
    if (!slot()) slot() = std::make_unique<SilentAudioDevice>();
    return *slot();
}

// The old device goes, and its voices with it. Passing null empties the slot, and the next
// current() makes a silent device.
void AudioDevice::install(std::unique_ptr<AudioDevice> device) {
    slot() = std::move(device);
    if (slot())
        for (const auto& clip : prepared()) slot()->onPrepare(*clip);
}

void AudioDevice::prepare(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    auto& clips = prepared();
    if (std::find(clips.begin(), clips.end(), clip) != clips.end()) return;
    clips.push_back(clip);
    current().onPrepare(*clip);
}

double AudioDevice::now() { return Time::realtimeSinceStartup(); }

AudioDevice::VoiceState* AudioDevice::find(Voice v) {
    for (auto& s : m_voices)
        if (s.id == v) return &s;
    return nullptr;
}
const AudioDevice::VoiceState* AudioDevice::find(Voice v) const {
    for (auto& s : m_voices)
        if (s.id == v) return &s;
    return nullptr;
}

bool AudioDevice::ended(const VoiceState& s) const {
    if (s.loop || !s.clip) return false;
    const double t = (s.paused || m_allPaused ? s.pausedAt : now()) - s.startedAt;
    return t >= s.clip->length();
}

AudioDevice::Voice AudioDevice::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, bool music) {
    if (!clip) return 0;
    // Voices that ran out are dropped here, so the list stays as long as what plays.
    std::erase_if(m_voices, [&](VoiceState& s) {
        if (!ended(s)) return false;
        onStop(s);
        return true;
    });
    VoiceState s;
    s.id = m_next++;
    // Id 0 means no voice, so the counter skips it when it wraps.
    if (m_next == 0) m_next = 1;
    s.clip = std::move(clip);
    s.volume = volume;
    s.loop = loop;
    s.music = music;
    s.startedAt = now();
    s.paused = false;
    s.pausedAt = s.startedAt;
    m_voices.push_back(std::move(s));
    // The hook gets the stored element, not the local copy, so what it writes there, such as the
    // channel, lasts.
    onStart(m_voices.back());
    if (m_allPaused) onPause(m_voices.back(), true);
    return m_voices.back().id;
}

void AudioDevice::stop(Voice v) {
    for (size_t i = 0; i < m_voices.size(); ++i)
        if (m_voices[i].id == v) {
            onStop(m_voices[i]);
            m_voices.erase(m_voices.begin() + long(i));
            return;
        }
}

void AudioDevice::setVolume(Voice v, float volume) {
    if (auto* s = find(v)) {
        s->volume = volume;
        onVolume(*s);
    }
}

void AudioDevice::pause(Voice v, bool paused) {
    VoiceState* s = find(v);
    if (!s || s->paused == paused) return;
    // Outside a global pause, a voice started at 10, paused at 12 and resumed at 15 gets startedAt
    // 13, so it goes on from position 2.
    if (paused) s->pausedAt = now();
    else s->startedAt += now() - s->pausedAt;
    s->paused = paused;
    if (!m_allPaused) onPause(*s, paused);
}

void AudioDevice::pauseAll(bool paused) {
    if (m_allPaused == paused) return;
    const double t = now();
    for (auto& s : m_voices) {
        // A voice paused on its own keeps its pausedAt and stays paused when the others resume.
        if (s.paused) continue;
        if (paused) s.pausedAt = t;
        else s.startedAt += t - s.pausedAt;
        onPause(s, paused);
    }
    m_allPaused = paused;
}

bool AudioDevice::isPlaying(Voice v) const {
    const VoiceState* s = find(v);
    // A global pause is not looked at here: a voice held by pauseAll still counts as playing.
    return s && !s->paused && !ended(*s);
}

double AudioDevice::position(Voice v) const {
    const VoiceState* s = find(v);
    if (!s || !s->clip) return 0;
    const double t = (s->paused || m_allPaused ? s->pausedAt : now()) - s->startedAt;
    const double len = s->clip->length();
    if (len <= 0) return 0;
    // Seven seconds into a 3-second clip, a loop reports 1 and a single play reports 3.
    return s->loop ? std::fmod(t, len) : std::min(t, len);
}

size_t AudioDevice::voiceCount() const {
    size_t n = 0;
    // Paused voices count; ended ones may still be listed until the next play.
    for (const auto& s : m_voices) n += ended(s) ? 0 : 1;
    return n;
}

}  // namespace eng
