// Castle 4 (level 50) played by the program on its proven replay: the king
// speaks once, the lava rises behind the climb and stops with his fall; a bunny
// that stops jumping once the lava is up dies in it with the revive window up,
// the lava stopped where it caught the bunny and no second dialogue.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "LevelReplayRun.h"

namespace {

constexpr int kLevel = 50;

std::string replayUpTo(long cut) { return level_run::replayUpTo(kLevel, cut); }
nlohmann::json play(const std::string& replay, const std::string& name, int frames = 0) {
    return level_run::play(kLevel, replay, name, frames);
}
using level_run::hasPanel;

// The bunny stops in the shaft near frame 440; the king has the word until
// about frame 1540, when the lava starts to rise.
constexpr int kDuringDialogue = 1000, kClimbing = 1640;

TEST(LavaTowerRun, TheKingSpeaksOnceTheLavaRisesAndStopsWithHisFall) {
    const nlohmann::json during = play(replayUpTo(0), "during", kDuringDialogue);
    ASSERT_FALSE(during.is_discarded());
    EXPECT_TRUE(during["castleDialogue"].value("running", false));
    EXPECT_FALSE(during["lava"].value("moving", true)) << "not while he speaks";
    const nlohmann::json climbing = play(replayUpTo(0), "climbing", kClimbing);
    EXPECT_TRUE(climbing["lava"].value("moving", false));
    EXPECT_GT(climbing["lava"].value("y", 0.0), climbing["lava"].value("startY", 0.0));
    const nlohmann::json r = play(replayUpTo(0), "won");
    ASSERT_FALSE(r.is_discarded());
    EXPECT_TRUE(hasPanel(r, "victory"));
    EXPECT_EQ(r["player"].value("deaths", -1), 0);
    EXPECT_EQ(r["castleDialogue"].value("runs", 0), 1);
    EXPECT_FALSE(r["lava"].value("moving", true)) << "stopped with the king's fall";
}

TEST(LavaTowerRun, ABunnyThatStopsJumpingOnTheClimbDiesInTheLava) {
    const nlohmann::json r = play(replayUpTo(kClimbing), "stopped", kClimbing + 400);
    ASSERT_FALSE(r.is_discarded());
    EXPECT_EQ(r["player"].value("deaths", 0), 1);
    EXPECT_TRUE(hasPanel(r, "revive"));
    EXPECT_FALSE(r["lava"].value("moving", true)) << "it stops where it caught the bunny";
    EXPECT_GT(r["lava"].value("y", 0.0), r["lava"].value("startY", 0.0)) << "back in its well only by a revive";
    EXPECT_EQ(r["castleDialogue"].value("runs", 0), 1);
    EXPECT_FALSE(r["castleDialogue"].value("running", true));
}

}  // namespace
