// What a player keeps from one start of the program to the next on one data
// folder, started plainly from the title each time: the intro is told once,
// whatever the first start did before it, and a win seen on the victory window
// is kept when the game is closed there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

// The title's two touches: the first plays its animation, the second leaves it
// (for the intro on a first run, else for the world map).
const std::string kTitleTouches = "70 P=640,360\n72\n200 P=640,360\n202\n";
const std::string kFirstSession = CT_SOURCE_DIR "/tests/replays/first_session.replay";

class ProgressAcrossRuns : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("ct-progress-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A plain start from the first scene, playing `replay` (a file or, when `text`
    // is set, the text written to a file); the report of where the run ended.
    nlohmann::json run(const std::string& name, const std::string& replay, bool text, int frames = 0,
                       const std::string& folder = "data") {
        std::string input = replay;
        if (text) {
            input = (m_dir / (name + ".replay")).string();
            std::ofstream(input) << replay;
        }
        const fs::path report = m_dir / (name + ".json");
        std::vector<std::string> args{"--headless", "--scene", "0", "--data-dir", (m_dir / folder).string(),
                                      "--input", input, "--report", report.string()};
        if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
        GameRun r(args);
        EXPECT_EQ(r.code, 0) << name << ": " << r.process.err();
        std::ifstream in(report);
        return nlohmann::json::parse(in, nullptr, false);
    }
    static bool introPlaying(const nlohmann::json& report) {
        return report.contains("intro") && report["intro"].value("step", -1) >= 0;
    }

    fs::path m_dir;
};

TEST_F(ProgressAcrossRuns, TheIntroIsToldOnceEvenWhenTheFirstStartSavedBeforeIt) {
    struct Second {
        const char* name;
        std::string replay;
        bool text;
    };
    // The intro skipped at once, or skipped and followed by level 0 won, home and the exit window.
    for (const Second& second : {Second{"skipped", kTitleTouches + "300 Enter\n302\n450 End\n", true},
                                 Second{"session", kFirstSession, false}}) {
        SCOPED_TRACE(second.name);
        fs::remove_all(m_dir / "data");
        // The first start is closed on the title: the save file exists, the intro is not told yet.
        ASSERT_EQ(run("title", "30 End\n", true).value("sceneName", ""), "IdleScreen");
        ASSERT_TRUE(fs::exists(m_dir / "data" / "Profile.bin"));

        // The second start tells the intro (seen in the middle of it, on a copy of the folder).
        fs::remove_all(m_dir / "peek");
        fs::copy(m_dir / "data", m_dir / "peek");
        EXPECT_TRUE(introPlaying(run("peek", second.replay, second.text, 280, "peek")));
        EXPECT_EQ(run(second.name, second.replay, second.text).value("sceneName", ""), "WorldMap");

        // The third start goes from the title to the world map, with no intro.
        const nlohmann::json third = run("third", kTitleTouches + "450 End\n", true);
        EXPECT_FALSE(introPlaying(third)) << third.dump();
        EXPECT_EQ(third.value("sceneName", ""), "WorldMap");
    }
}

TEST_F(ProgressAcrossRuns, AWinSeenOnTheVictoryWindowIsKeptWhenTheGameIsClosedThere) {
    // The first session up to level 0 won: closed on its victory window, before Home.
    const nlohmann::json won = run("won", kFirstSession, false, 3050);
    ASSERT_EQ(won.value("sceneName", ""), "level_00");
    ASSERT_EQ(won["panels"], nlohmann::json::array({"victory"}));
    const double best = won["record"]["best_Times"][0];
    ASSERT_GT(best, 0);

    // The next start opens the map with level 0 won: its three stars, and level 1 open.
    const nlohmann::json map = run("map", kTitleTouches + "450 End\n", true);
    ASSERT_EQ(map.value("sceneName", ""), "WorldMap");
    EXPECT_EQ(map["record"]["completedLvls"], 1);
    EXPECT_EQ(map["record"]["starsCollected"][0], 3);
    EXPECT_EQ(map["map"]["stars"][0], 3);
    EXPECT_EQ(map["map"]["flags"][1], "open");
    EXPECT_NEAR(map["record"]["best_Times"][0].get<double>(), best, 1e-3);
}

}  // namespace
