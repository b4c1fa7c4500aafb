// Clips by resource path and sources on the silent device, which keeps time.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace {

// Counts 60 steps to a second. Adding 0.5 before the cut to int rounds to the nearest step, so
// 0.05 s gives 3 steps even if the product comes out slightly below 3.
void runSeconds(eng::World& world, float s) {
    for (int i = 0; i < int(s * 60 + 0.5f); ++i) world.step();
}

TEST(AudioClip, LengthsComeFromWavAndOggHeaders) {
    auto jump = eng::AudioClip::load("Audio/跳跃");
    auto music = eng::AudioClip::load("Audio/休闲战斗");
    ASSERT_TRUE(jump);
    ASSERT_TRUE(music);
    EXPECT_EQ(jump->file().extension(), ".wav");
    EXPECT_EQ(music->file().extension(), ".ogg");
    // Ties the length to the header's figures: the number of samples divided by the samples per
    // second.
    EXPECT_NEAR(jump->length(), double(jump->samples()) / jump->frequency(), 1e-6);
    EXPECT_GT(jump->length(), 0.05f);
    EXPECT_LT(jump->length(), 2.0f);
    EXPECT_GT(music->length(), 5.0f);
    EXPECT_EQ(eng::AudioClip::load("Audio/跳跃"), jump);  // cached
    // Neither a name that does not exist nor a path that climbs out with ".." throws; both give an
    // empty result.
    EXPECT_FALSE(eng::AudioClip::load("Audio/no such clip"));
    EXPECT_FALSE(eng::AudioClip::load("../config/layers"));
}

TEST(AudioSource, SilentDeviceEndsAClipAtItsLengthAndLoopsKeepGoing) {
    // Installed before the source is made and played, so the test needs no sound hardware and the
    // clip advances with the world's steps.
    eng::AudioDevice::install(std::make_unique<eng::SilentAudioDevice>());
    eng::World world;
    auto& o = eng::GameObject::create("Sound");
    auto& src = o.addComponent<eng::AudioSource>();
    src.clip = eng::AudioClip::load("Audio/跳跃");
    ASSERT_TRUE(src.clip);
    const float len = src.clip->length();
    src.play();
    EXPECT_TRUE(src.isPlaying());
    runSeconds(world, len * 0.5f);
    EXPECT_NEAR(src.time(), len * 0.5f, 1.0 / 60);
    // The extra 0.05 s is three steps, more than the two halves can lose together by rounding.
    runSeconds(world, len * 0.5f + 0.05f);
    EXPECT_FALSE(src.isPlaying());
    src.loop = true;
    src.play();
    runSeconds(world, len * 2.5f);
    EXPECT_TRUE(src.isPlaying());
    // After 2.5 lengths a looping clip stands in the middle of its third round: with a length of
    // 0.4 s, 1.0 modulo 0.4 is 0.2.
    EXPECT_NEAR(src.time(), std::fmod(len * 2.5f, len), 2.0 / 60);
    src.stop();
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioSource, PausingTheAppStopsTheClock) {
    eng::AudioDevice::install(std::make_unique<eng::SilentAudioDevice>());
    eng::World world;
    auto& o = eng::GameObject::create("Music");
    auto& src = o.addComponent<eng::AudioSource>();
    src.clip = eng::AudioClip::load("Audio/休闲战斗");
    src.music = true;
    src.play();
    runSeconds(world, 1);
    eng::AudioDevice::current().pauseAll(true);
    runSeconds(world, 3);
    // The three seconds stepped during the pause do not count: the position stays at 1 and reaches
    // 2 after one more second.
    EXPECT_NEAR(src.time(), 1, 1.0 / 60);
    eng::AudioDevice::current().pauseAll(false);
    runSeconds(world, 1);
    EXPECT_NEAR(src.time(), 2, 1.0 / 60);
    o.setActive(false);  // a disabled source falls silent
    EXPECT_EQ(eng::AudioDevice::current().voiceCount(), 0u);
}

}  // namespace
