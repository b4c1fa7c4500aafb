// The intro as a first run plays it: the program itself, headless, from scene 0
// on a fresh data folder, the title's two touches starting it; watched to its
// end, and skipped. Both end on the world map, once.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

nlohmann::json firstRun(const std::string& replay, const std::string& name, int frames = 0) {
    const fs::path work = fs::temp_directory_path() / ("ct_intro_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    std::string cmd = std::string(CT_GAME_EXE) + " --headless --scene 0 --input " + replay + " --report " +
                      (work / "report.json").string() + " --data-dir " + (work / "data").string();
    if (frames > 0) cmd += " --frames " + std::to_string(frames);
    cmd += " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(work / "report.json");
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(work);
    return report;
}

const std::string kWhole = CT_SOURCE_DIR "/tests/replays/intro.replay";
const std::string kSkip = CT_SOURCE_DIR "/tests/replays/intro_skip.replay";

TEST(IntroRun, WatchedToTheEndItShowsTheLastPictureThenLeadsToTheWorldMap) {
    // Near its end the intro is still on, on its last picture, not skipped.
    const nlohmann::json late = firstRun(kWhole, "late", 3000);
    ASSERT_FALSE(late.is_discarded());
    EXPECT_EQ(late.value("sceneName", ""), "IdleScreen");
    ASSERT_TRUE(late.contains("intro"));
    EXPECT_EQ(late["intro"].value("scene", -1), 8);
    EXPECT_GE(late["intro"].value("step", -1), 20);
    EXPECT_FALSE(late["intro"].value("skipped", true));
    const nlohmann::json r = firstRun(kWhole, "whole");
    ASSERT_FALSE(r.is_discarded());
    EXPECT_EQ(r.value("sceneName", ""), "WorldMap");
    EXPECT_EQ(r.value("frames", 0), 3400);
    EXPECT_FALSE(r.contains("title")) << "the title does not come back over the map";
}

TEST(IntroRun, SkippedItLeadsToTheWorldMapAtOnce) {
    // 100 frames after the back key the map is up (the whole intro would take 48 s).
    const nlohmann::json r = firstRun(kSkip, "skip", 700);
    ASSERT_FALSE(r.is_discarded());
    EXPECT_EQ(r.value("sceneName", ""), "WorldMap");
    EXPECT_FALSE(r.contains("intro"));
}

}  // namespace
