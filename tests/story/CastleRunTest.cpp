// Castle 1 played by the program itself on its proven replay, with a player's
// impatience added: the back key and the pause button while the Iron Crow
// speaks change nothing (the dialogue cannot be interrupted), while the same
// back key before the door does pause the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelReplayRun.h"


namespace {

struct Line {
    long frame;
    std::string text;
};

// The committed replay of level 9 with `extra` lines merged in by frame.
std::string withPresses(const std::vector<Line>& extra) {
    std::ifstream in(CT_SOURCE_DIR "/assets/levels/level_09.replay");
    std::vector<Line> lines;
    for (std::string s; std::getline(in, s);) {
        if (s.empty() || s[0] == '#') continue;
        lines.push_back({std::stol(s), s});
    }
    for (const Line& l : extra) lines.push_back(l);
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.frame < b.frame; });
    std::string out;
    for (const Line& l : lines) out += l.text + "\n";
    return out;
}

nlohmann::json play(const std::string& replay, const std::string& name, int frames = 0) {
    return level_run::play(9, replay, name, frames);
}
using level_run::hasPanel;

TEST(CastleRun, TheBackKeyAndThePauseButtonWaitWhileTheCrowSpeaks) {
    // The dialogue runs from frame 1440 or so to 1914; the pause button is the top right one.
    const std::string replay = withPresses({{1600, "1600 Back"}, {1601, "1601"}, {1700, "1700 P=1215,62"},
                                            {1702, "1702"}, {1820, "1820 Back"}, {1821, "1821"}});
    const nlohmann::json during = play(replay, "during", 1705);
    ASSERT_FALSE(during.is_discarded());
    ASSERT_TRUE(during.contains("castleDialogue"));
    EXPECT_TRUE(during["castleDialogue"].value("running", false));
    EXPECT_FALSE(hasPanel(during, "pause"));
    const nlohmann::json r = play(replay, "won");
    ASSERT_FALSE(r.is_discarded());
    EXPECT_TRUE(hasPanel(r, "victory"));
    EXPECT_EQ(r["hud"].value("stars", 0), 3);
    EXPECT_EQ(r["player"].value("deaths", -1), 0);
    EXPECT_EQ(r["castleDialogue"].value("runs", 0), 1) << "one dialogue, told once";
    EXPECT_FALSE(r["castleDialogue"].value("running", true));
}

TEST(CastleRun, BeforeTheDoorTheBackKeyPausesTheRun) {
    const nlohmann::json r = play(withPresses({{1200, "1200 Back"}, {1201, "1201"}}), "before", 1260);
    ASSERT_FALSE(r.is_discarded());
    EXPECT_TRUE(hasPanel(r, "pause"));
    EXPECT_EQ(r["castleDialogue"].value("runs", -1), 0);
}

}  // namespace
