// The audio manager's clip cache, sound pool, music fades and the settings
// switches; the sound manager's jump guard and the scene music starter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/AudioHooks.h"
#include "audio/AudioManager.h"
#include "audio/AudioSettings.h"
#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ContentError.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/TestWorld.h"
#include "progress/SavingScript.h"

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        eng::Time::setTimeScale(1);
        m_audio = &eng::GameObject::create("AudioManager").addComponent<AudioManager>();
    }
    ~AudioManagerTest() override { AudioHooks::clear(); }

    void seconds(double s) { m_world.step(int64_t(std::lround(s * 60))); }
    size_t idle() const { return m_audio->audioSourcePool.size(); }
    float musicVolume() const { return m_audio->musicSource->volume(); }

    eng::testing::TestWorld m_world;
    AudioManager* m_audio = nullptr;
};

TEST_F(AudioManagerTest, StartsWithTheInitialPoolAndAMusicSourceUnderTheManager) {
    EXPECT_EQ(AudioManager::Instance, m_audio);
    EXPECT_EQ(idle(), 10u);
    ASSERT_NE(m_audio->musicSource, nullptr);
    EXPECT_TRUE(m_audio->musicSource->loop);
    EXPECT_EQ(m_audio->musicSource->gameObject().name(), "MusicSource");
    EXPECT_EQ(m_audio->sfxParent->gameObject().name(), "SFXParent");
    EXPECT_EQ(m_audio->sfxParent->children().front()->gameObject().name(), "PooledAudioSource");
    // A second manager gives way to the first.
    auto& second = eng::GameObject::create("AudioManager2").addComponent<AudioManager>();
    m_world.step();
    EXPECT_EQ(AudioManager::Instance, m_audio);
    EXPECT_TRUE(second.gameObject().destroyed());
}

TEST_F(AudioManagerTest, AWholeClipKeepsItsSourceBusyForTheClipsLength) {
    const float length = eng::AudioClip::load("Audio/获得金币2")->length();
    m_audio->playSfx("获得金币2", 1, 0, 0, false);
    m_world.step();
    EXPECT_EQ(idle(), 9u);
    seconds(length - 2.0 / 60);
    EXPECT_EQ(idle(), 9u);
    seconds(3.0 / 60);
    EXPECT_EQ(idle(), 10u);
}

TEST_F(AudioManagerTest, TheEleventhOverlappingSoundGrowsThePoolForGood) {
    for (int i = 0; i < 11; ++i) m_audio->playSfx("获得金币2");
    m_world.step();
    EXPECT_EQ(m_audio->sourceCount(), 11);
    EXPECT_EQ(idle(), 0u);
    seconds(1);
    EXPECT_EQ(idle(), 11u);
    EXPECT_EQ(m_audio->sourceCount(), 11);
}

TEST_F(AudioManagerTest, DelayCutOffAndFadeOut) {
    // Delayed: nothing taken from the pool until the delay is over.
    m_audio->playSfx("获得金币2", 1, 0.5f, 0, false);
    seconds(0.45);
    EXPECT_EQ(idle(), 10u);
    seconds(0.1);
    EXPECT_EQ(idle(), 9u);
    seconds(1);
    // Cut off: the source comes back after `duration`, before the clip's end.
    m_audio->playSfx("获得金币2", 1, 0, 0.2f, false);
    seconds(0.15);
    EXPECT_EQ(idle(), 9u);
    seconds(0.1);
    EXPECT_EQ(idle(), 10u);
    // Faded: the volume falls with the duration.
    m_audio->setSfxVolume(0.8f);
    m_audio->playSfx("获得金币2", 0.5f, 0, 0.4f, true);
    eng::AudioSource* busy = nullptr;
    m_world.step();
    for (eng::Transform* t : m_audio->sfxParent->children()) {
        auto* s = t->gameObject().getComponent<eng::AudioSource>();
        if (std::find(m_audio->audioSourcePool.begin(), m_audio->audioSourcePool.end(), s) == m_audio->audioSourcePool.end()) busy = s;
    }
    ASSERT_NE(busy, nullptr);
    seconds(0.2);
    EXPECT_NEAR(busy->volume(), 0.4f * 0.5f, 0.02f);
    seconds(0.25);
    EXPECT_EQ(idle(), 10u);
    EXPECT_EQ(busy->clip, nullptr);
}

TEST_F(AudioManagerTest, AMissingClipLogsOneWarningEachTimeAndIsNotCached) {
    eng::Log::clearRecent();
    m_audio->playSfx("no_such_sound");
    m_audio->playMusic("no_such_tune", 1);
    m_world.step();
    int warnings = 0;
    for (const auto& l : eng::Log::recent())
        if (l.rfind("warning: ", 0) == 0) ++warnings;
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(eng::Log::contains("warning: 无法加载音频文件: Audio/no_such_sound"));
    EXPECT_TRUE(m_audio->audioClips.empty());
    EXPECT_EQ(idle(), 10u);
}

// A level's objects read their effects when the level is built: the first play
// then finds the clip in the cache; a clip that cannot be read stays quiet until played.
TEST_F(AudioManagerTest, ReadingAnEffectAheadCachesItAndAMissingOneSaysNothingUntilPlayed) {
    m_world.step();
    eng::Log::clearRecent();
    AudioHooks::call(AudioHooks::LoadSFX, std::string("获得金币2"));
    AudioHooks::call(AudioHooks::LoadSFX, std::string("no_such_sound"));
    ASSERT_EQ(m_audio->audioClips.size(), 1u);
    const auto cached = m_audio->audioClips.at("获得金币2");
    EXPECT_NE(cached, nullptr);
    EXPECT_EQ(m_audio->getAudioClip("获得金币2"), cached);
    EXPECT_FALSE(eng::Log::contains("warning: 无法加载音频文件: Audio/no_such_sound"));
    m_audio->playSfx("no_such_sound");
    EXPECT_TRUE(eng::Log::contains("warning: 无法加载音频文件: Audio/no_such_sound"));
}

TEST_F(AudioManagerTest, ReplayingTheCurrentTuneFadesOutRestartsAndFadesIn) {
    // Even the first tune fades the (silent) source out before it comes in.
    m_audio->playMusic("休闲战斗", 1);
    seconds(1.05);
    EXPECT_LT(musicVolume(), 0.1f);
    seconds(1.05);
    EXPECT_TRUE(m_audio->musicSource->isPlaying());
    EXPECT_NEAR(musicVolume(), 1, 1e-4);
    seconds(3);
    const float before = m_audio->musicSource->time();
    EXPECT_GT(before, 3.5f);
    m_audio->playMusic("休闲战斗", 1);
    seconds(0.5);
    EXPECT_NEAR(musicVolume(), 0.5f, 0.03f);
    EXPECT_GT(m_audio->musicSource->time(), before);  // still the old playthrough
    seconds(0.55);
    EXPECT_LT(m_audio->musicSource->time(), 0.1f);    // restarted from the top
    EXPECT_LT(musicVolume(), 0.1f);
    seconds(0.5);
    EXPECT_NEAR(musicVolume(), 0.5f, 0.06f);
    seconds(0.6);
    EXPECT_NEAR(musicVolume(), 1, 1e-4);
    // Stopping fades out and leaves no clip.
    m_audio->stopMusic(0.5f);
    seconds(0.6);
    EXPECT_EQ(m_audio->musicSource->clip, nullptr);
    EXPECT_FALSE(m_audio->musicSource->isPlaying());
}

TEST_F(AudioManagerTest, VolumesAreClampedAndOnlyTheMusicFollowsAtOnce) {
    m_audio->playMusic("休闲战斗", 0);
    m_world.step();
    m_audio->setMasterVolume(1.5f);
    m_audio->setMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(m_audio->masterVolume, 1);
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    m_audio->setMasterVolume(-1);
    EXPECT_FLOAT_EQ(m_audio->masterVolume, 0);
    EXPECT_FLOAT_EQ(musicVolume(), 0);
}

TEST_F(AudioManagerTest, TheRecordsMuteSwitchesSilenceMusicAndNewSounds) {
    auto& record = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
    m_audio->playMusic("休闲战斗", 0);
    m_world.step();
    EXPECT_FLOAT_EQ(musicVolume(), 1);
    record.musicMuted = 1;
    m_world.step();
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    EXPECT_TRUE(m_audio->musicSource->isPlaying());  // silent, not stopped: unmuting picks it up where it is
    record.musicMuted = 0;
    m_world.step();
    EXPECT_FLOAT_EQ(musicVolume(), 1);
    // A music fade-in ends at the muted level too.
    record.musicMuted = 1;
    m_audio->playMusic("休闲战斗", 0.2f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(musicVolume(), 0);

    record.sfxMuted = 1;
    m_world.step();
    AudioHooks::PlaySFX("获得金币2", 1, 0, 0, false);
    m_world.step();
    ASSERT_EQ(idle(), 9u);
    for (eng::Transform* t : m_audio->sfxParent->children()) {
        auto* s = t->gameObject().getComponent<eng::AudioSource>();
        if (s->clip) {
            EXPECT_FLOAT_EQ(s->volume(), 0);
        }
    }
    record.sfxMuted = 0;
    m_world.step();
    EXPECT_FLOAT_EQ(m_audio->sfxLevel(), 1);
}

TEST_F(AudioManagerTest, SoundManagerGuardsTheSecondJumpSoundForATenthOfASecond) {
    auto& sm = eng::GameObject::create("SoundManager").addComponent<SoundManager>();
    auto& extra = eng::GameObject::create("SoundManager2").addComponent<SoundManager>();
    m_world.step();
    EXPECT_EQ(SoundManager::Instance, &sm);
    EXPECT_TRUE(extra.gameObject().destroyed());
    AudioHooks::BunnyJumpSound();
    EXPECT_FALSE(sm.jump2SoundActive);
    seconds(0.08);
    EXPECT_FALSE(sm.jump2SoundActive);
    seconds(0.05);
    EXPECT_TRUE(sm.jump2SoundActive);
}

TEST_F(AudioManagerTest, BGMStartsTheTuneAndSaysSo) {
    eng::GameObject::create("BackgroundMusic").addComponent<BackgroundMusic>();
    m_world.step();
    EXPECT_TRUE(eng::Log::contains("播放背景音乐"));
    seconds(1.1);
    ASSERT_NE(m_audio->musicSource->clip, nullptr);
    EXPECT_EQ(m_audio->musicSource->clip->name(), "休闲战斗");
    EXPECT_TRUE(m_audio->musicSource->isPlaying());
}

}  // namespace

namespace {

// Carrots in a row: the same clip started twice in one frame sounds once, and
// no more voices of a limited clip sound together than config/audio.json allows
// (carrot: 3); a voice that ends frees its place.
TEST_F(AudioManagerTest, ALimitedClipDropsSameFrameCopiesAndNeverPassesItsVoices) {
    ASSERT_EQ(AudioSettings::get().voiceLimit("carrot"), 3);
    for (int i = 0; i < 4; ++i) m_audio->playSfx("carrot");
    m_world.step();
    EXPECT_EQ(idle(), 9u) << "copies asked for in one frame sound once";
    for (int i = 0; i < 5; ++i) {
        m_audio->playSfx("carrot");
        m_world.step();
    }
    EXPECT_EQ(idle(), 7u) << "three carrot voices at most";
    seconds(2);
    EXPECT_EQ(idle(), 10u);
    m_audio->playSfx("carrot");
    m_world.step();
    EXPECT_EQ(idle(), 9u) << "a finished voice frees its place";
    // A clip with no limit stacks as before.
    for (int i = 0; i < 3; ++i) m_audio->playSfx("获得金币2");
    m_world.step();
    EXPECT_EQ(idle(), 6u);
}

// The pitch variants are drawn from the manager's own generator: playing sounds
// never moves the game's seeded stream, so a replay's state is the same with
// sound on or off.
TEST_F(AudioManagerTest, PitchVariantsNeverDrawFromTheGamesGenerator) {
    eng::Random::seed(1234);
    const uint64_t before = eng::Random::state();
    for (int i = 0; i < 40; ++i) {
        m_audio->playSfx("carrot");
        m_world.step();
    }
    EXPECT_EQ(eng::Random::state(), before);
    EXPECT_EQ(m_audio->sourceCount(), 10) << "the carrots played, within their voices";
}

// A broken config/audio.json is a content error that names the file and what is wrong.
TEST(AudioSettings, ABrokenFileIsAContentErrorNamingTheFile) {
    struct Case { const char* text; const char* says; };
    const Case cases[] = {
        {"[1, 2]", "must be an object"},
        {R"({"music": "x"})", "\"music\" must be an object"},
        {R"({"music": {"intro": 3}})", "clip name"},
        {R"({"levels": {}})", "\"levels\" must be a list"},
        {R"({"levels": [{"from": 0, "clip": "a"}]})", "\"from\" and \"to\""},
        {R"({"levels": [{"from": 5, "to": 2, "clip": "a"}]})", "levels 5 to 2"},
        {R"({"fights": {"boss": "a"}})", "\"boss\" is not a level number"},
        {R"({"voices": {"carrot": 0}})", "voices.carrot must be a whole number"},
        {R"({"voices": {"carrot": 17}})", "voices.carrot must be a whole number"},
        {R"({"voices": {"carrot": "3"}})", "voices.carrot must be a whole number"},
    };
    for (const Case& c : cases) {
        try {
            AudioSettings::parse(c.text, "config/audio.json");
            ADD_FAILURE() << c.text << " was taken";
        } catch (const eng::ContentError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("config/audio.json", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << c.text << " -> " << what;
        }
    }
    const AudioSettings good = AudioSettings::parse(
        R"({"levels": [{"from": 1, "to": 2, "clip": "w"}], "fights": {"9": "f"}, "voices": {"carrot": 2}})", "x.json");
    EXPECT_EQ(good.levelMusic(2, "none"), "w");
    EXPECT_EQ(good.levelMusic(0, "none"), "none");
    EXPECT_EQ(good.fightMusic(9, ""), "f");
    EXPECT_EQ(good.voiceLimit("carrot"), 2);
    EXPECT_EQ(good.voiceLimit("jump"), 0);
}

}  // namespace
