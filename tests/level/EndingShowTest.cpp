// The finale's show at its flag, and the flag that waits for it.
#include <algorithm>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/render/Animator.h"
#include "level/devices/EndingShow.h"
#include "level/devices/FinishFlag.h"

namespace {

// Plays the finale by putting a bunny into the show's trigger and timing what appears against the
// moment of touch. Chicks, fireworks and the closing line all start inactive, so a test can tell
// what the show has brought out by looking at their active flags. Times are compared with the
// show's own fields, such as firstBurst and burstEvery, within a few frames. The last test times
// the finish flag's victory window by itself, with no show in the level.
class EndingShowTest : public LevelFixture {
protected:
    // The lists are filled after the component is created, so call this before the first step.
    // Chicks stand at x 40, 60 and so on, all at y 8, which the hop tests take as their floor.
    EndingShow& show(int fireworks, int chicks) {
        auto& s = triggered<EndingShow>(0, 0, 16, 48, "show");
        for (int i = 0; i < fireworks; ++i) {
            auto& fw = eng::GameObject::create("firework " + std::to_string(i), false);
            fw.addComponent<eng::Animator>("anim/firework_" + std::to_string(i % 3) + ".anim.json");
            s.fireworks.push_back(&fw);
        }
        for (int i = 0; i < chicks; ++i) {
            auto& c = eng::GameObject::create("chick " + std::to_string(i), false);
            c.transform().setPosition({float(40 + 20 * i), 8, 0});
            s.chicks.push_back(&c);
        }
        s.endingLine = &eng::GameObject::create("line", false);
        return s;
    }
    // True for exactly n active objects, so passing 0 asserts that none has come out yet.
    static bool active(const std::vector<eng::GameObject*>& all, size_t n) {
        return size_t(std::count_if(all.begin(), all.end(), [](eng::GameObject* o) { return o->activeSelf(); })) == n;
    }
};

TEST_F(EndingShowTest, TheBunnyAtTheFlagBringsOutTheChicksThenTheBurstsAndTheLine) {
    EndingShow& s = show(3, 2);
    stillBunny(2, 2);
    step();
    const float touched = eng::Time::time();
    EXPECT_TRUE(s.playing());
    EXPECT_TRUE(active(s.chicks, 2));
    EXPECT_TRUE(active(s.fireworks, 0));
    EXPECT_FALSE(s.endingLine->activeSelf());
    stepUntil([&] { return s.fireworks[0]->activeSelf(); });
    EXPECT_NEAR(eng::Time::time() - touched, s.firstBurst, 1.5f / 60);
    EXPECT_TRUE(active(s.fireworks, 1));
    stepUntil([&] { return s.endingLine->activeSelf(); });
    EXPECT_NEAR(eng::Time::time() - touched, s.lineAfter + 0.15f, 0.2f);
    // One burst a beat, in turn; once all are out, the first bursts again from its start.
    stepUntil([&] { return s.fireworks[2]->activeSelf(); });
    EXPECT_NEAR(eng::Time::time() - touched, s.firstBurst + 2 * s.burstEvery, 2.5f / 60);
    auto* first = s.fireworks[0]->getComponent<eng::Animator>();
    // Stops about four frames short of the next beat; the six frames that follow cross it.
    // Normalized time grows while a clip plays on, so a smaller value afterwards means the clip
    // was started again.
    step(int(s.burstEvery * 60) - 4);
    const float before = first->normalizedTime();
    step(6);
    EXPECT_LT(first->normalizedTime(), before);
}

TEST_F(EndingShowTest, EachChickHopsFromWhereItStandsOnItsOwnBeat) {
    EndingShow& s = show(0, 2);
    stillBunny(2, 2);
    float low[2] = {1e9f, 1e9f}, high[2] = {-1e9f, -1e9f};
    int apart = 0;
    for (int f = 0; f < 120; ++f) {
        step();
        for (int i = 0; i < 2; ++i) {
            const float y = s.chicks[size_t(i)]->transform().position().y;
            low[i] = std::min(low[i], y);
            high[i] = std::max(high[i], y);
        }
        // Counts the frames in which the two heights differ. Chicks hopping in step would give 0;
        // more than half of the 120 frames must differ.
        apart += s.chicks[0]->transform().position().y != s.chicks[1]->transform().position().y;
        EXPECT_FLOAT_EQ(s.chicks[1]->transform().position().x, 60);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(low[i], 8);
        EXPECT_FLOAT_EQ(high[i], 8 + s.hopHeight);
    }
    EXPECT_GT(apart, 60);
}

TEST_F(EndingShowTest, OnlyTheBunnyItselfStartsItAndOnlyOnce) {
    EndingShow& s = show(1, 1);
    Player& helper = stillBunny(2, 2, "PlayerColl");
    step(90);
    EXPECT_FALSE(s.playing());
    EXPECT_TRUE(active(s.chicks, 0));
    // The helper has to be gone before the real bunny arrives, so that the show can be put down to
    // the bunny alone.
    eng::destroyImmediate(helper.gameObject());
    Player& p = stillBunny(2, 2);
    step(120);
    ASSERT_TRUE(s.playing());
    // Stepping out and in again does not start the show over with the chick lifted as its floor.
    p.transform().setPosition({200, 200, 0});
    step(3);
    p.transform().setPosition({8, 9, 0});
    step(200);
    EXPECT_GE(s.chicks[0]->transform().position().y, 8);
    EXPECT_LE(s.chicks[0]->transform().position().y, 8 + s.hopHeight);
}

TEST_F(EndingShowTest, TheFlagHoldsItsVictoryWindowForTheShow) {
    float victoryAt = -1;
    // Time is never negative here, so -1 stands for a window not yet shown; a call with false is
    // ignored.
    LevelContentHooks::VictoryPanelStatus = [&](bool show) { if (show) victoryAt = eng::Time::time(); };
    LevelContentHooks::StopTimer = [] {};
    LevelContentHooks::HideTimer = [] {};
    for (float delay : {0.0f, 2.5f}) {
        clearLevel();
        victoryAt = -1;
        auto& f = triggered<FinishFlag>(0, 0, 16, 48, "flag");
        f.victoryWindowDelay = delay;
        stillBunny(2, 2);
        step();
        const float touched = eng::Time::time();
        stepUntil([&] { return victoryAt >= 0; }, 600);
        // The window comes 1.4 s after the touch plus the flag's own delay: 1.4 s for 0 and 3.9 s
        // for 2.5, well inside the 600 frames allowed.
        EXPECT_NEAR(victoryAt - touched, 1.4f + delay, 2.5f / 60) << delay;
    }
}

}  // namespace
