// Castle 3 (level 41) played by the program on its proven replay: the crow speaks
// once at the door, and a bunny that stops jumping once the chase is on dies in
// the room with the revive window up, the dialogue not told a second time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// The committed replay of level 41, its presses from `cut` on dropped (every button let go there).
std::string replayUpTo(long cut) {
    std::ifstream in(CT_SOURCE_DIR "/assets/levels/level_41.replay");
    std::string out;
    for (std::string s; std::getline(in, s);) {
        if (s.empty() || s[0] == '#') continue;
        if (cut > 0 && std::stol(s) >= cut) break;
        out += s + "\n";
    }
    if (cut > 0) out += std::to_string(cut) + "\n";
    return out;
}

nlohmann::json play(const std::string& replay, const std::string& name, int frames = 0) {
    const fs::path work = fs::temp_directory_path() / ("ct_fire_keep_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    std::ofstream(work / "run.replay") << replay;
    std::string cmd = std::string(CT_GAME_EXE) + " --headless --level 41 --input " + (work / "run.replay").string() +
                      " --report " + (work / "report.json").string() + " --data-dir " + (work / "data").string();
    if (frames > 0) cmd += " --frames " + std::to_string(frames);
    cmd += " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(work / "report.json");
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(work);
    return report;
}

bool hasPanel(const nlohmann::json& r, const char* name) {
    for (const auto& p : r.value("panels", nlohmann::json::array()))
        if (p == name) return true;
    return false;
}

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
