/*
 * Plays music and effects by clip name, called directly or through the AudioHooks slots that it
 * fills while it lives. Both ways fetch the clip from a cache and start a routine: one fades the
 * single music source out and in, the other borrows a source from the pool and gives it back when
 * the sound is over. Volumes are products of the master factor, the music or effects factor and
 * the mute switches, which are polled every frame.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

AudioManager* AudioManager::Instance = nullptr;

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void AudioManager::onCreate() {
    // A second manager, such as one from a newly loaded scene, removes itself before it touches
    // the hooks or makes any sources.
    if (Instance && Instance != this) {
        eng::destroy(gameObject());
        return;
    }
    // Set before the sources are made, because CreateNewAudioSource compares it with this to
    // decide whether to keep a source across loads.
    Instance = this;
    InitializeAudioManager();
    eng::keepAcrossLoads(gameObject());
    AudioHooks::PlaySFX = [](const std::string& clip, float volume, float delay, float duration, bool fadeOut) {
        if (Instance) Instance->PlaySFX(clip, volume, delay, duration, fadeOut);
    };
    AudioHooks::PlayMusic = [](const std::string& clip, float fadeInTime) {
        if (Instance) Instance->PlayMusic(clip, fadeInTime);
    };
    AudioHooks::LoadSFX = [](const std::string& clip) {
        if (Instance) Instance->PreloadAudioClip(clip);
    };
}

void AudioManager::onDestroy() {
    // A duplicate on its way out must not empty the slots that the real manager filled.
    if (Instance != this) return;
    Instance = nullptr;
    AudioHooks::PlaySFX = nullptr;
    AudioHooks::PlayMusic = nullptr;
    AudioHooks::LoadSFX = nullptr;
}

void AudioManager::InitializeAudioManager() {
    audioSourcePool.clear();
    audioClips.clear();
    eng::GameObject& parent = eng::GameObject::create("SFXParent");
    parent.transform().setParent(&transform(), false);
    sfxParent = &parent.transform();
    for (int i = 0; i < initialPoolSize; ++i) audioSourcePool.push_back(CreateNewAudioSource());
    // A music source assigned beforehand is used as it is, with its own loop and awake settings.
    if (!musicSource) {
        eng::GameObject& music = eng::GameObject::create("MusicSource");
        music.transform().setParent(&transform(), false);
        musicSource = &music.addComponent<eng::AudioSource>();
        musicSource->loop = true;
        musicSource->playOnAwake = false;
        musicSource->music = true;
    }
    FollowMuteSwitches();
    // Set in any case: FollowMuteSwitches touches the music only when the switch differs from its
    // mirror.
    musicSource->setVolume(musicLevel());
}

eng::AudioSource* AudioManager::CreateNewAudioSource() {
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

std::shared_ptr<const eng::AudioClip> AudioManager::LoadAudioClipFromResources(const std::string& clipName) {
    return eng::AudioClip::load(AUDIO_RESOURCES_PATH + clipName);
}

std::shared_ptr<const eng::AudioClip> AudioManager::GetAudioClip(const std::string& clipName) {
    if (auto it = audioClips.find(clipName); it != audioClips.end()) return it->second;
    auto clip = LoadAudioClipFromResources(clipName);
    if (!clip) {
        // Not cached: the next request looks for the file again.
        eng::Log::warning("无法加载音频文件: " + std::string(AUDIO_RESOURCES_PATH) + clipName);
        return nullptr;
    }
    audioClips.emplace(clipName, clip);
    return clip;
}

// Unlike GetAudioClip it stays silent on a failure and stores nothing, so the later play tries the
// file again and logs the warning.
void AudioManager::PreloadAudioClip(const std::string& clipName) {
    if (audioClips.count(clipName)) return;
    if (auto clip = LoadAudioClipFromResources(clipName)) audioClips.emplace(clipName, std::move(clip));
}

float AudioManager::musicLevel() const { return musicMuted ? 0.0f : masterVolume * musicVolume; }
float AudioManager::sfxLevel() const { return sfxMuted ? 0.0f : masterVolume * sfxVolume; }

// With an empty slot or no record the mirrors keep their last values. The music volume is set only
// on a change, since setting it every frame would override a running fade. Effects need no push,
// because each new sound reads sfxLevel itself.
void AudioManager::FollowMuteSwitches() {
    if (!AudioHooks::ReadMuteSwitches) return;
    const std::optional<MuteSwitches> switches = AudioHooks::ReadMuteSwitches();
    if (!switches) return;
    const bool music = switches->music, sfx = switches->sfx;
    const bool musicChanged = music != musicMuted;
    musicMuted = music;
    sfxMuted = sfx;
    if (musicChanged && musicSource) musicSource->setVolume(musicLevel());
}

void AudioManager::onUpdate() { FollowMuteSwitches(); }

// The time is used twice, for the old track's fade-out and the new one's fade-in: with 1 the new
// track is at full level after about 2 seconds. A clip that cannot be loaded leaves the current
// music playing.
void AudioManager::PlayMusic(const std::string& clipName, float fadeInTime) {
    if (auto clip = GetAudioClip(clipName)) startRoutine(FadeMusic(std::move(clip), fadeInTime));
}

void AudioManager::StopMusic(float fadeOutTime) { startRoutine(FadeMusic(nullptr, fadeOutTime)); }

// A null clip means fade out and stop. The clip is taken by value, so the routine's own copy keeps
// it alive across the waits.
eng::Routine AudioManager::FadeMusic(std::shared_ptr<const eng::AudioClip> clip, float fadeTime) {
    // Out from whatever the source plays now, then the new clip from its start, then in.
    const float from = musicSource->volume();
    // Starting at 0.8 with a fade of 1 s, the volume is 0.6 after 0.25 s. A fade time of 0 skips
    // the loop, which also avoids dividing by it.
    for (float timer = 0; timer < fadeTime;) {
        timer += eng::Time::deltaTime();
        musicSource->setVolume(from * (1 - std::min(1.0f, timer / fadeTime)));
        // No wait after the last step, so the clip changes in the same frame in which the volume
        // reaches 0.
        if (timer < fadeTime) co_await eng::nextFrame();
    }
    musicSource->stop();
    musicSource->clip = clip;
    if (!clip) co_return;
    // Without a fade the loop below never runs, so the full level has to be set here.
    musicSource->setVolume(fadeTime > 0 ? 0.0f : musicLevel());
    musicSource->play();
    for (float timer = 0; timer < fadeTime;) {
        co_await eng::nextFrame();
        timer += eng::Time::deltaTime();
        // The level is read anew each frame, so a mute or a volume change during the fade-in is
        // followed.
        musicSource->setVolume(std::min(1.0f, timer / fadeTime) * musicLevel());
    }
}

// The clip is fetched before the delay, so a missing file is reported at the call and no routine
// starts.
void AudioManager::PlaySFX(const std::string& clipName, float volume, float delay, float duration, bool fadeOut) {
    if (auto clip = GetAudioClip(clipName)) startRoutine(PlaySFXCoroutine(std::move(clip), volume, delay, duration, fadeOut));
}

eng::Routine AudioManager::PlaySFXCoroutine(std::shared_ptr<const eng::AudioClip> clip, float volume, float delay,
                                            float duration, bool fadeOut) {
    if (delay > 0) co_await eng::wait(delay);
    // Taken only after the delay, so a sound that is still waiting occupies no source.
    eng::AudioSource* source = GetAudioSourceFromPool();
    source->clip = clip;
    // Fixed at the start of the sound: master 0.5, effects 0.8 and volume 0.5 give 0.2. While
    // muted the sound still runs, at volume 0, and holds its source as long as usual.
    source->setVolume(sfxLevel() * volume);
    source->play();
    // A fade-out needs a duration and spreads over all of it. Without one fadeOut is ignored and
    // the sound lasts for the clip's length; a duration without fadeOut cuts it off at that time.
    if (duration > 0 && fadeOut) {
        const float from = source->volume();
        for (float timer = 0; timer < duration;) {
            co_await eng::nextFrame();
            timer += eng::Time::deltaTime();
            source->setVolume(from * (1 - std::min(1.0f, timer / duration)));
        }
    } else {
        co_await eng::wait(duration > 0 ? duration : clip->length());
    }
    ReturnAudioSourceToPool(source);
}

eng::AudioSource* AudioManager::GetAudioSourceFromPool() {
    // With the initial 10 sources busy, the eleventh sound makes another one, which joins the pool
    // when it is returned, so the pool never shrinks.
    if (audioSourcePool.empty()) audioSourcePool.push_back(CreateNewAudioSource());
    eng::AudioSource* source = audioSourcePool.front();
    audioSourcePool.pop_front();
    return source;
}

void AudioManager::ReturnAudioSourceToPool(eng::AudioSource* source) {
    source->stop();
    // Dropping the clip leaves idle sources with no share in it.
    source->clip = nullptr;
    audioSourcePool.push_back(source);
}

// The three setters clamp to 0..1, so the products in musicLevel and sfxLevel stay in that range
// too.
void AudioManager::SetMasterVolume(float v) {
    masterVolume = clamp01(v);
    UpdateAllVolumes();
}

void AudioManager::SetMusicVolume(float v) {
    musicVolume = clamp01(v);
    UpdateAllVolumes();
}

void AudioManager::SetSFXVolume(float v) {
    sfxVolume = clamp01(v);
    UpdateAllVolumes();
}

void AudioManager::UpdateAllVolumes() {
    // Sounds already playing keep their volume; only the music follows at once.
    if (musicSource) musicSource->setVolume(musicLevel());
}
