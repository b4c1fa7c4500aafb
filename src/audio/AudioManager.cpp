/*
 * Plays music on one source and effects on a pool of sources, with coroutines that wait across
 * frames. A request comes in through the hooks or a direct call, its name becomes a cached clip,
 * and a routine then starts, fades and ends the sound. The first manager created owns Instance,
 * the hook slots and the report entry until it is destroyed. Music routines share the one source,
 * so a jingle that wakes up compares its number and the count of music requests to learn whether
 * the source is still its own. Effects share the pool and the tallies kept by clip name.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "audio/AudioHooks.h"
#include "audio/AudioSettings.h"
#include "engine/GameObject.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

AudioManager* AudioManager::Instance = nullptr;

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// The first manager wins: a later one destroys its own object and leaves before it touches the
// hooks.
void AudioManager::onCreate() {
    if (Instance && Instance != this) {
        eng::destroy(gameObject());
        return;
    }
    // Set before the pool is built, because createNewAudioSource keeps a source across scene loads
    // only when Instance is this manager.
    Instance = this;
    initializeAudioManager();
    eng::keepAcrossLoads(gameObject());
    AudioHooks::PlaySFX = [](const std::string& clip, float volume, float delay, float duration, bool fadeOut) {
        if (Instance) Instance->playSfx(clip, volume, delay, duration, fadeOut);
    };
    AudioHooks::PlayMusic = [](const std::string& clip, float fadeInTime) {
        if (Instance) Instance->playMusic(clip, fadeInTime);
    };
    AudioHooks::LoadSFX = [](const std::string& clip) {
        if (Instance) Instance->preloadAudioClip(clip);
    };
    AudioHooks::PlayJingle = [](const std::string& clip) {
        if (Instance) Instance->playJingle(clip);
    };
    // Unlike the hook slots, which look up Instance at each call, this provider captures the
    // manager itself, so onDestroy has to remove it.
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        // "volume" is what the player hears of it: 0 under the switch, whatever the source's state.
        r["music"] = {{"clip", musicClip()},
                      {"playing", musicPlaying()},
                      {"muted", musicMuted},
                      {"volume", musicSource ? musicSource->volume() : 0.0f}};
        nlohmann::json sounds = nlohmann::json::object();
        // Preloading makes entries with a count of 0; leaving them out means the report names only
        // effects that really started.
        for (const auto& [name, count] : m_played)
            if (count > 0) sounds[name] = count;
        r["sounds"] = sounds;
    });
}

void AudioManager::onDestroy() {
    // A duplicate turned away by onCreate must not empty the slots that the surviving manager
    // filled.
    if (Instance != this) return;
    Instance = nullptr;
    eng::Report::removeProvider(m_report);
    AudioHooks::PlaySFX = nullptr;
    AudioHooks::PlayMusic = nullptr;
    AudioHooks::LoadSFX = nullptr;
    AudioHooks::PlayJingle = nullptr;
}

void AudioManager::initializeAudioManager() {
    audioSourcePool.clear();
    audioClips.clear();
    // The parent comes before the pool, since createNewAudioSource hangs each source under
    // sfxParent.
    eng::GameObject& parent = eng::GameObject::create("SFXParent");
    parent.transform().setParent(&transform(), false);
    sfxParent = &parent.transform();
    for (int i = 0; i < initialPoolSize; ++i) audioSourcePool.push_back(createNewAudioSource());
    if (!musicSource) {
        eng::GameObject& music = eng::GameObject::create("MusicSource");
        music.transform().setParent(&transform(), false);
        musicSource = &music.addComponent<eng::AudioSource>();
        musicSource->loop = true;
        musicSource->playOnAwake = false;
        musicSource->music = true;
    }
    // The switches are read first so that musicLevel already respects them. The volume is then set
    // explicitly, because followMuteSwitches touches it only when the music switch changes.
    followMuteSwitches();
    musicSource->setVolume(musicLevel());
}

// A stem with "~" is a pitch variant, which preloadAudioClip picks up through its base clip. A
// folder that cannot be opened sets ec and gives an empty loop instead of an exception.
void AudioManager::preloadEffects() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(eng::Assets::path(AUDIO_RESOURCES_PATH), ec)) {
        const std::filesystem::path& file = entry.path();
        const std::string stem = file.stem().string();
        if (file.extension() == ".wav" && stem.find('~') == std::string::npos) preloadAudioClip(stem);
    }
}

eng::AudioSource* AudioManager::createNewAudioSource() {
    eng::GameObject& o = eng::GameObject::create("PooledAudioSource");
    o.transform().setParent(sfxParent, false);
    // A source added later is made in the scene that is loaded then; it must
    // live with the manager.
    if (Instance == this) eng::keepAcrossLoads(o);
    auto& source = o.addComponent<eng::AudioSource>();
    source.playOnAwake = false;
    ++m_sources;
    return &source;
}

std::shared_ptr<const eng::AudioClip> AudioManager::loadAudioClipFromResources(const std::string& clipName) {
    return eng::AudioClip::load(AUDIO_RESOURCES_PATH + clipName);
}

std::shared_ptr<const eng::AudioClip> AudioManager::getAudioClip(const std::string& clipName) {
    if (auto it = audioClips.find(clipName); it != audioClips.end()) return it->second;
    auto clip = loadAudioClipFromResources(clipName);
    if (!clip) {
        // Not cached: the next request looks for the file again.
        eng::Log::warning("无法加载音频文件: " + std::string(AUDIO_RESOURCES_PATH) + clipName);
        eng::Assets::noteWarning(std::string(AUDIO_RESOURCES_PATH) + clipName + ": no such sound (.wav or .ogg); it is not played");
        return nullptr;
    }
    audioClips.emplace(clipName, clip);
    return clip;
}

void AudioManager::preloadAudioClip(const std::string& clipName) {
    if (!audioClips.count(clipName)) {
        auto clip = loadAudioClipFromResources(clipName);
        if (!clip) return;
        audioClips.emplace(clipName, std::move(clip));
    }
    eng::AudioDevice::prepare(audioClips[clipName]);
    // findVariants has already put these variants into audioClips, so the lookups find clips and
    // add no empty entries.
    for (int i = 1, n = findVariants(clipName); i <= n; ++i)
        eng::AudioDevice::prepare(audioClips[clipName + "~" + std::to_string(i)]);
    m_played.try_emplace(clipName, 0);
    m_voices.try_emplace(clipName, 0);
    // The lowest possible number matches no real frame, so voiceFree does not mistake the first
    // play for a second start in the same frame.
    m_startFrame.try_emplace(clipName, std::numeric_limits<int64_t>::min());
}

float AudioManager::musicLevel() const { return musicMuted ? 0.0f : masterVolume * musicVolume; }
float AudioManager::sfxLevel() const { return sfxMuted ? 0.0f : masterVolume * sfxVolume; }

void AudioManager::followMuteSwitches() {
    if (!AudioHooks::ReadMuteSwitches) return;
    const std::optional<MuteSwitches> switches = AudioHooks::ReadMuteSwitches();
    // Without a record the last known switches stay in force.
    if (!switches) return;
    const bool music = switches->music, sfx = switches->sfx;
    const bool musicChanged = music != musicMuted;
    musicMuted = music;
    sfxMuted = sfx;
    // This runs every frame, so the volume is set only when the switch flips; setting it each time
    // would overwrite a fade in progress.
    if (musicChanged && musicSource) musicSource->setVolume(musicLevel());
}

void AudioManager::onUpdate() { followMuteSwitches(); }

void AudioManager::playMusic(const std::string& clipName, float fadeInTime) {
    // A clip that cannot be loaded leaves the current music alone and the request uncounted, so a
    // jingle under way still brings its loop back.
    if (auto clip = getAudioClip(clipName)) {
        ++m_musicRequests;
        startRoutine(fadeMusic(std::move(clip), fadeInTime));
    }
}

void AudioManager::stopMusic(float fadeOutTime) {
    ++m_musicRequests;
    startRoutine(fadeMusic(nullptr, fadeOutTime));
}

std::string AudioManager::musicClip() const {
    return musicSource && musicSource->clip ? musicSource->clip->name() : std::string();
}

bool AudioManager::musicPlaying() const { return musicSource && musicSource->clip && musicSource->isPlaying(); }

void AudioManager::playJingle(const std::string& clipName) {
    if (auto clip = getAudioClip(clipName)) startRoutine(jingle(std::move(clip)));
}

eng::Routine AudioManager::jingle(std::shared_ptr<const eng::AudioClip> clip) {
    // A jingle over a jingle comes back to the loop from before the first.
    if (!m_jingle) m_loopBeforeJingle = musicSource->loop ? musicSource->clip : nullptr;
    const int jingle = ++m_jingle;
    // Kept to compare after the wait: a different count then means that playMusic or stopMusic was
    // called while the jingle sounded.
    const uint64_t requests = m_musicRequests;
    musicSource->stop();
    musicSource->clip = clip;
    musicSource->loop = false;
    musicSource->setVolume(musicLevel());
    musicSource->play();
    // Real seconds: a jingle ends on time while the game stands still under a window.
    co_await eng::waitRealtime(clip->length());
    // A newer jingle has raised the number or new music has reset it to 0; either way the source
    // and the saved loop are no longer this routine's to change.
    if (m_jingle != jingle) co_return;
    m_jingle = 0;
    musicSource->loop = true;
    auto back = std::move(m_loopBeforeJingle);
    m_loopBeforeJingle = nullptr;
    // Music asked for during the jingle has taken the source over already.
    if (m_musicRequests != requests || musicSource->clip != clip) co_return;
    musicSource->stop();
    musicSource->clip = nullptr;
    // Started directly rather than through playMusic, so it does not count as a music request. The
    // fade-out half still runs on the stopped source, so the loop begins about a second later.
    if (back) startRoutine(fadeMusic(std::move(back), 1.0f));
}

// A fadeTime of 0 skips both loops and switches at once. Otherwise the time is spent twice, out
// and then in: with fadeTime 1 and frames of 0.25, the old volume falls to 75, 50, 25 and 0
// percent before the new clip starts. A null clip ends the routine after the first half.
eng::Routine AudioManager::fadeMusic(std::shared_ptr<const eng::AudioClip> clip, float fadeTime) {
    // Out from whatever the source plays now, then the new clip from its start, then in.
    const float from = musicSource->volume();
    for (float timer = 0; timer < fadeTime;) {
        timer += eng::Time::deltaTime();
        musicSource->setVolume(from * (1 - std::min(1.0f, timer / fadeTime)));
        // The last step does not wait, so the new clip starts in the same frame in which the old
        // one reaches 0.
        if (timer < fadeTime) co_await eng::nextFrame();
    }
    musicSource->stop();
    musicSource->loop = true;
    m_jingle = 0;  // a jingle under way gives way to the new music
    musicSource->clip = clip;
    if (!clip) co_return;
    musicSource->setVolume(fadeTime > 0 ? 0.0f : musicLevel());
    musicSource->play();
    for (float timer = 0; timer < fadeTime;) {
        co_await eng::nextFrame();
        timer += eng::Time::deltaTime();
        // musicLevel is read anew each frame, so a mute or a volume change during the fade-in is
        // followed.
        musicSource->setVolume(std::min(1.0f, timer / fadeTime) * musicLevel());
    }
}

void AudioManager::playSfx(const std::string& clipName, float volume, float delay, float duration, bool fadeOut) {
    // The variant is drawn when the request comes in; the requested name travels along so that
    // tallies and voice limits apply to the base clip.
    if (auto clip = pickVariant(clipName))
        startRoutine(playSfxCoroutine(std::move(clip), volume, delay, duration, fadeOut, clipName));
}

std::shared_ptr<const eng::AudioClip> AudioManager::pickVariant(const std::string& clipName) {
    auto base = getAudioClip(clipName);
    if (!base) return nullptr;
    const int variants = findVariants(clipName);
    if (variants == 0) return base;
    // The base clip takes part in the draw: with two variants the remainder is 0, 1 or 2, for the
    // clip itself, "~1" or "~2".
    const int pick = int(m_variantRandom() % unsigned(variants + 1));
    return pick == 0 ? base : audioClips[clipName + "~" + std::to_string(pick)];
}

int AudioManager::findVariants(const std::string& clipName) {
    auto [it, fresh] = m_variantCount.try_emplace(clipName, 0);
    if (fresh)
        for (int i = 1; i <= 4; ++i) {
            const std::string name = clipName + "~" + std::to_string(i);
            auto clip = loadAudioClipFromResources(name);
            // Variant numbers must run without a gap: with "~1", "~2" and "~4" present the search
            // stops at 2. A missing variant is normal, so the loader is called directly, without
            // getAudioClip's warning.
            if (!clip) break;
            audioClips.emplace(name, std::move(clip));
            it->second = i;
        }
    return it->second;
}

bool AudioManager::voiceFree(const std::string& clipName) const {
    const int limit = AudioSettings::get().voiceLimit(clipName);
    if (limit <= 0) return true;
    auto started = m_startFrame.find(clipName);
    if (started != m_startFrame.end() && started->second == eng::Time::frameCount()) return false;
    auto voices = m_voices.find(clipName);
    return voices == m_voices.end() || voices->second < limit;
}

eng::Routine AudioManager::playSfxCoroutine(std::shared_ptr<const eng::AudioClip> clip, float volume, float delay,
                                            float duration, bool fadeOut, std::string name) {
    // The delay comes before the voice check, so the check counts the voices sounding when this
    // one would start.
    if (delay > 0) co_await eng::wait(delay);
    if (name.empty()) name = clip->name();
    // A burst of the same effect stays a few clear voices instead of a roar.
    if (!voiceFree(name)) co_return;
    ++m_played[name];
    const bool limited = AudioSettings::get().voiceLimit(name) > 0;
    if (limited) {
        // No wait lies between the voiceFree check and this count, so two routines cannot both
        // take the last voice.
        ++m_voices[name];
        m_startFrame[name] = eng::Time::frameCount();
    }
    eng::AudioSource* source = getAudioSourceFromPool();
    source->clip = clip;
    // With effects muted the sound still runs at volume 0 and holds its source and voice until it
    // ends.
    source->setVolume(sfxLevel() * volume);
    source->play();
    if (duration > 0 && fadeOut) {
        const float from = source->volume();
        for (float timer = 0; timer < duration;) {
            co_await eng::nextFrame();
            timer += eng::Time::deltaTime();
            source->setVolume(from * (1 - std::min(1.0f, timer / duration)));
        }
    } else {
        // A duration of 0 plays the whole clip, and fadeOut then has no effect.
        co_await eng::wait(duration > 0 ? duration : clip->length());
    }
    if (limited) --m_voices[name];
    returnAudioSourceToPool(source);
}

eng::AudioSource* AudioManager::getAudioSourceFromPool() {
    // The added source goes back to the pool after its sound, so the number of sources only rises.
    if (audioSourcePool.empty()) audioSourcePool.push_back(createNewAudioSource());
    eng::AudioSource* source = audioSourcePool.front();
    audioSourcePool.pop_front();
    return source;
}

void AudioManager::returnAudioSourceToPool(eng::AudioSource* source) {
    source->stop();
    // An idle source lets go of its clip; the cache still holds it for the next play.
    source->clip = nullptr;
    audioSourcePool.push_back(source);
}

void AudioManager::setMasterVolume(float v) {
    masterVolume = clamp01(v);
    updateAllVolumes();
}

void AudioManager::setMusicVolume(float v) {
    musicVolume = clamp01(v);
    updateAllVolumes();
}

void AudioManager::setSfxVolume(float v) {
    sfxVolume = clamp01(v);
    updateAllVolumes();
}

void AudioManager::updateAllVolumes() {
    // Sounds already playing keep their volume; only the music follows at once.
    if (musicSource) musicSource->setVolume(musicLevel());
}
