// Castle 4 (level 50) played by the program on its proven replay: the king
// speaks once, the lava rises behind the climb and stops with his fall; a bunny
// that stops jumping once the lava is up dies in it with the revive window up,
// the lava stopped where it caught the bunny and no second dialogue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// The committed replay of level 50, its presses from `cut` on dropped (every button let go there).
std::string replayUpTo(long cut) {
    std::ifstream in(CT_SOURCE_DIR "/assets/levels/level_50.replay");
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
    const fs::path work = fs::temp_directory_path() / ("ct_lava_tower_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    std::ofstream(work / "run.replay") << replay;
    std::string cmd = std::string(CT_GAME_EXE) + " --headless --level 50 --input " + (work / "run.replay").string() +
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
