// Castle 3 (level 41) played by the program on its proven replay: the crow speaks
// once at the door, and a bunny that stops jumping once the chase is on dies in
// the room with the revive window up, the dialogue not told a second time.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "LevelReplayRun.h"

namespace {

constexpr int kLevel = 41;

std::string replayUpTo(long cut) { return level_run::replayUpTo(kLevel, cut); }
nlohmann::json play(const std::string& replay, const std::string& name, int frames = 0) {
    return level_run::play(kLevel, replay, name, frames);
}
using level_run::hasPanel;

TEST(FireKeepRun, TheCrowSpeaksOnceAtTheDoorAndTheRunWins) {
    // The bunny reaches the door near frame 1395 and runs again near frame 1840.
    const nlohmann::json during = play(replayUpTo(0), "during", 1700);
    ASSERT_FALSE(during.is_discarded());
    EXPECT_TRUE(during["castleDialogue"].value("running", false));
    const nlohmann::json r = play(replayUpTo(0), "won");
    ASSERT_FALSE(r.is_discarded());
    EXPECT_TRUE(hasPanel(r, "victory"));
    EXPECT_EQ(r["castleDialogue"].value("runs", 0), 1);
    EXPECT_FALSE(r["castleDialogue"].value("running", true));
}

TEST(FireKeepRun, ABunnyThatStopsJumpingInTheChaseDiesAndHearsNoSecondDialogue) {
    const nlohmann::json r = play(replayUpTo(1860), "stopped", 1990);
    ASSERT_FALSE(r.is_discarded());
    EXPECT_EQ(r["player"].value("deaths", 0), 1);
    EXPECT_TRUE(hasPanel(r, "revive"));
    EXPECT_TRUE(r["boss"].value("canMove", false)) << "the crow was on the bunny's heels";
    EXPECT_EQ(r["castleDialogue"].value("runs", 0), 1);
    EXPECT_FALSE(r["castleDialogue"].value("running", true));
}

}  // namespace
