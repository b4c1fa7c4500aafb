#pragma once
// The game's one audio manager: clips loaded by name from "Audio/" and cached,
// one looping music track with fades, and sound effects on a pool of sources
// that grows when more sounds overlap than it holds. It lives across scenes.
// The settings switches musicMuted / sfxMuted of the progress record silence
// the music and new sounds without touching the volume factors.
#include <map>
#include <memory>
#include <random>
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

    void playMusic(const std::string& clipName, float fadeInTime);
    void stopMusic(float fadeOutTime);
    void playSfx(const std::string& clipName, float volume = 1, float delay = 0, float duration = 0, bool fadeOut = false);
    // A piece played once on the music source (a fanfare, a sting); the loop that
    // played before comes back with a fade once it is over, unless other music
    // was asked for meanwhile.
    void playJingle(const std::string& clipName);
    void setMasterVolume(float v);
    void setMusicVolume(float v);
    void setSfxVolume(float v);

    std::shared_ptr<const eng::AudioClip> getAudioClip(const std::string& clipName);
    // Puts a clip in the cache ahead of its first play; says nothing when it cannot
    // be read (its play then reports it, as ever).
    // A clip read ahead of its first play, with its pitch variants, decoded by the
    // sound device, its tallies made: playing it later reads no file and grows no table.
    void preloadAudioClip(const std::string& clipName);
    // Every sound effect of the game (the .wav files of the sound folder).
    void preloadEffects();
    // Sources made so far (idle and busy).
    int sourceCount() const { return m_sources; }
    // The music's target volume: master × music, 0 while muted.
    float musicLevel() const;
    // A new sound's volume factor: master × sfx, 0 while muted.
    float sfxLevel() const;
    // Takes the record's musicMuted / sfxMuted and applies a change to the music.
    void followMuteSwitches();
    // The music source's clip ("" for none) and whether it sounds (playing, even
    // at volume 0 while the music switch is off).
    std::string musicClip() const;
    bool musicPlaying() const;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void initializeAudioManager();
    eng::AudioSource* createNewAudioSource();
    std::shared_ptr<const eng::AudioClip> loadAudioClipFromResources(const std::string& clipName);
    eng::Routine fadeMusic(std::shared_ptr<const eng::AudioClip> clip, float fadeTime);
    eng::Routine playSfxCoroutine(std::shared_ptr<const eng::AudioClip> clip, float volume, float delay, float duration,
                                  bool fadeOut, std::string name = {});
    eng::Routine jingle(std::shared_ptr<const eng::AudioClip> clip);
    // The clip to play for a request: the clip itself or one of its pitch variants
    // ("carrot~1", "carrot~2" beside "carrot"), drawn from the manager's own generator.
    std::shared_ptr<const eng::AudioClip> pickVariant(const std::string& clipName);
    int findVariants(const std::string& clipName);  // pitch variants beside a clip, looked for once
    // False when a clip with a voice limit already sounds that often, or started this frame.
    bool voiceFree(const std::string& clipName) const;
    eng::AudioSource* getAudioSourceFromPool();
    void returnAudioSourceToPool(eng::AudioSource* source);
    void updateAllVolumes();

    int m_sources = 0;
    int m_report = 0;
    // Effects started in this run, by the clip name the game asked for (a pitch
    // variant counts as its clip); effects started while the sound switch is off count too.
    std::map<std::string, int> m_played;
    std::map<std::string, int> m_voices;           // voices of a limited clip sounding now
    std::map<std::string, int64_t> m_startFrame;   // frame its last voice started
    std::map<std::string, int> m_variantCount;     // pitch variants found beside a clip
    // Pitch variants never draw from the game's seeded generator: sound must not
    // change what the simulation does.
    std::minstd_rand m_variantRandom{29};
    int m_jingle = 0;                               // the jingle playing now (its number), 0 = none
    uint64_t m_musicRequests = 0;                   // playMusic / stopMusic calls so far
    std::shared_ptr<const eng::AudioClip> m_loopBeforeJingle;
};
