// The intro played by the program itself, headless, on a fresh data folder:
// watched to its end, and skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

nlohmann::json playIntro(const std::string& replay, const std::string& name) {
    const fs::path work = fs::temp_directory_path() / ("ct_intro_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const std::string cmd = std::string(CT_GAME_EXE) + " --headless --scene intro --input " + replay + " --report " +
                            (work / "report.json").string() + " --data-dir " + (work / "data").string() + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(work / "report.json");
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(work);
    return report;
}

TEST(IntroRun, WatchedToTheEndItLeadsToTheWorldMap) {
    const nlohmann::json r = playIntro(CT_SOURCE_DIR "/tests/replays/intro.replay", "whole");
    ASSERT_FALSE(r.is_discarded());
    EXPECT_EQ(r.value("sceneName", ""), "WorldMap");
    EXPECT_EQ(r.value("frames", 0), 3000);
}

TEST(IntroRun, SkippedItLeadsToTheWorldMapAtOnce) {
    const nlohmann::json r = playIntro(CT_SOURCE_DIR "/tests/story/intro_skip.replay", "skip");
    ASSERT_FALSE(r.is_discarded());
    EXPECT_EQ(r.value("sceneName", ""), "WorldMap");
}

}  // namespace
