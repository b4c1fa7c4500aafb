// Castle 4 (level 50) played by the program on its proven replay: the king
// speaks once, the lava rises behind the climb and stops with his fall; a bunny
// that stops jumping once the lava is up dies in it with the revive window up,
// the lava stopped where it caught the bunny and no second dialogue; after a
// revive the lava waits at the bottom until the bunny runs in through the door.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "LevelReplayRun.h"

namespace {

constexpr int kLevel = 50;

std::string replayUpTo(long cut) { return level_run::replayUpTo(kLevel, cut); }
nlohmann::json play(const std::string& replay, const std::string& name, int frames = 0, const std::string& more = "") {
    return level_run::play(kLevel, replay, name, frames, more);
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

// Stopped on the climb, the bunny dies low in the tower, below the second
// checkpoint: the revive (a video, taken with Enter) carries her back to the
// first one, outside the tower, and her glide crosses the tower door. The lava
// stays at the bottom through the glide and the tap, and rises again only when
// she runs in through the door.
TEST(LavaTowerRun, AfterADeathLowInTheTowerTheLavaWaitsForTheDoor) {
    constexpr int kRevive = 1800, kTap = 2000, kBeforeDoor = 2180, kInside = 2260;
    const std::string replay = replayUpTo(kClimbing) + std::to_string(kRevive) + " Enter\n" +
                               std::to_string(kRevive + 2) + "\n" + std::to_string(kTap) + " Jump\n" +
                               std::to_string(kTap + 2) + "\n";
    const std::string ads = "--ads scripted:" CT_SOURCE_DIR "/tests/story/lava_tower_revive.ads";
    const nlohmann::json waiting = play(replay, "waiting", kTap - 10, ads);
    ASSERT_FALSE(waiting.is_discarded());
    ASSERT_EQ(waiting["player"].value("deaths", 0), 1);
    ASSERT_TRUE(hasPanel(waiting, "tapToStart")) << "the revive was not taken";
    EXPECT_LT(waiting["player"].value("x", 0.0), 672) << "she is back outside the tower";
    EXPECT_FALSE(waiting["lava"].value("moving", true)) << "the glide back set the lava going";
    EXPECT_EQ(waiting["lava"].value("y", 0.0), waiting["lava"].value("startY", 1.0));
    const nlohmann::json running = play(replay, "running", kBeforeDoor, ads);
    EXPECT_FALSE(running["lava"].value("moving", true)) << "not before she is at the door";
    const nlohmann::json inside = play(replay, "inside", kInside, ads);
    EXPECT_TRUE(inside["lava"].value("moving", false)) << "the door sets it going again";
    EXPECT_GT(inside["lava"].value("y", 0.0), inside["lava"].value("startY", 0.0));
    EXPECT_EQ(inside["castleDialogue"].value("runs", 0), 1);
}

}  // namespace
