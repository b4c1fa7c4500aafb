#pragma once
// The game's one audio manager: clips loaded by name from "Audio/" and cached,
// one looping music track with fades, and sound effects on a pool of sources
// that grows when more sounds overlap than it holds. It lives across scenes.
// The settings switches musicMuted / sfxMuted of the progress record silence
// the music and new sounds without touching the volume factors.
#include <map>
#include <memory>
#include <string>

#include "audio/AudioSourcePool.h"
#include "engine/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace eng

class AudioManager : public eng::Component {
public:
    static AudioManager* Instance;
    static constexpr const char* AUDIO_RESOURCES_PATH = "Audio/";

    float masterVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    eng::AudioSource* musicSource = nullptr;
    eng::Transform* sfxParent = nullptr;
    int initialPoolSize = 10;
    AudioSourcePool audioSourcePool;
    std::map<std::string, std::shared_ptr<const eng::AudioClip>> audioClips;

    // Mirrors of the record's settings switches (taken every frame).
    bool musicMuted = false;
    bool sfxMuted = false;

    void PlayMusic(const std::string& clipName, float fadeInTime);
    void StopMusic(float fadeOutTime);
    void PlaySFX(const std::string& clipName, float volume = 1, float delay = 0, float duration = 0, bool fadeOut = false);
    void SetMasterVolume(float v);
    void SetMusicVolume(float v);
    void SetSFXVolume(float v);

    std::shared_ptr<const eng::AudioClip> GetAudioClip(const std::string& clipName);
    // Puts a clip in the cache ahead of its first play; says nothing when it cannot
    // be read (its play then reports it, as ever).
    void PreloadAudioClip(const std::string& clipName);
    // Sources made so far (idle and busy).
    int sourceCount() const { return m_sources; }
    // The music's target volume: master × music, 0 while muted.
    float musicLevel() const;
    // A new sound's volume factor: master × sfx, 0 while muted.
    float sfxLevel() const;
    // Takes the record's musicMuted / sfxMuted and applies a change to the music.
    void FollowMuteSwitches();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void InitializeAudioManager();
    eng::AudioSource* CreateNewAudioSource();
    std::shared_ptr<const eng::AudioClip> LoadAudioClipFromResources(const std::string& clipName);
    eng::Routine FadeMusic(std::shared_ptr<const eng::AudioClip> clip, float fadeTime);
    eng::Routine PlaySFXCoroutine(std::shared_ptr<const eng::AudioClip> clip, float volume, float delay, float duration,
                                  bool fadeOut);
    eng::AudioSource* GetAudioSourceFromPool();
    void ReturnAudioSourceToPool(eng::AudioSource* source);
    void UpdateAllVolumes();

    int m_sources = 0;
};
