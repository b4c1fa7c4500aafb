// The movement gym played by its committed replay, as the program plays it: the
// bunny reaches the flag without a death, and the player trace shows the gym's
// figures: the run at 90 px/s and the turns at walls, every jump and double jump at 135 px/s held for
// 0.2 s after it at most, the spring and the bumper, gravity of 900 px/s² and the fall
// capped at 160 px/s.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

struct Row {
    int frame;
    float x, y, vx, vy;
    bool onGround, doubleJumped, dead;
};

struct GymRun {
    int code = -1;
    nlohmann::json report;
    std::vector<Row> rows;
};

GymRun playGym() {
    const fs::path dir = fs::temp_directory_path() / ("ct_gym_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = std::string(CT_GAME_EXE) + " --headless --scene gym --input " CT_SOURCE_DIR
                            "/tests/replays/gym.replay --trace player --report " + (dir / "r.json").string() +
                            " --data-dir " + (dir / "data").string() + " 2>/dev/null";
    GymRun run;
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    for (size_t got; (got = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), got);
    const int status = ::pclose(p);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // frame,x,y,Speed.x,Speed.y,state,onGround,moveX,Facing,wallSlideDir,doubleJumped,playerDead
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        Row r{};
        char state[32];
        int ground, moveX, facing, slide, dj, dead;
        if (std::sscanf(line.c_str(), "%d,%f,%f,%f,%f,%31[^,],%d,%d,%d,%d,%d,%d", &r.frame, &r.x, &r.y, &r.vx, &r.vy, state,
                        &ground, &moveX, &facing, &slide, &dj, &dead) == 12) {
            r.onGround = ground, r.doubleJumped = dj, r.dead = dead;
            run.rows.push_back(r);
        }
    }
    if (std::ifstream in(dir / "r.json"); in) run.report = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(dir);
    return run;
}

class GymReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gym = new GymRun(playGym()); }
    static void TearDownTestSuite() {
        delete gym;
        gym = nullptr;
    }
    static inline GymRun* gym = nullptr;
};

TEST_F(GymReplayTest, TheReplayReachesTheFlagWithoutADeath) {
    ASSERT_EQ(gym->code, 0);
    ASSERT_TRUE(gym->report.is_object());
    EXPECT_EQ(gym->report["sceneName"], "gym");
    EXPECT_TRUE(gym->report["player"]["victory"].get<bool>());
    EXPECT_EQ(gym->report["player"]["deaths"], 0);
    EXPECT_FALSE(gym->report["player"]["dead"].get<bool>());
    ASSERT_FALSE(gym->rows.empty());
    EXPECT_TRUE(std::none_of(gym->rows.begin(), gym->rows.end(), [](const Row& r) { return r.dead; }));
    // The flag stands at x 1420.
    EXPECT_TRUE(std::any_of(gym->rows.begin(), gym->rows.end(), [](const Row& r) { return r.x >= 1420; }));
}

TEST_F(GymReplayTest, TheBunnyRunsAtNinetyAndTurnsAtWalls) {
    const auto& rows = gym->rows;
    ASSERT_FALSE(rows.empty());
    int ground = 0, fullSpeed = 0, turns = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (!r.onGround || r.vy != 0) continue;
        ++ground;
        if (std::abs(r.vx) == 90) ++fullSpeed;
        // Faster on the ground only once a wall turns it round: 130 px/s back,
        // slowing by 400 px/s² to its run speed.
        if (std::abs(r.vx) > 90) {
            const Row& before = rows[i - 1];
            if (r.vx * before.vx <= 0) {
                EXPECT_EQ(std::abs(r.vx), 130) << "frame " << r.frame;
                ++turns;
            } else {
                EXPECT_NEAR(std::abs(r.vx), std::abs(before.vx) - 400.0f / 60, 1e-3) << "frame " << r.frame;
            }
        }
    }
    EXPECT_GT(fullSpeed, ground * 3 / 4) << "mostly running flat out";
    EXPECT_GE(turns, 1);
    // From the start tap to full speed: 90 px/s at 1000 px/s² takes six frames.
    const auto start = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.vx != 0; });
    ASSERT_NE(start, rows.end());
    const auto full = std::find_if(start, rows.end(), [](const Row& r) { return r.vx == 90; });
    ASSERT_NE(full, rows.end());
    EXPECT_EQ(full->frame - start->frame, 5);
}

TEST_F(GymReplayTest, EveryTakeOffHasItsFigureAndTheFallIsCapped) {
    const auto& rows = gym->rows;
    ASSERT_FALSE(rows.empty());
    // Take-offs in order: the ledge, the pillar's jump and double jump, the steps,
    // under the block, through the platform, the spring (1.2 x 275, less a frame
    // of gravity), the bumper, the double jump over the pit, the push block.
    std::vector<float> takeOffs;
    std::vector<size_t> doubleJumps;
    int held = 0, longestHold = 0;
    float lowest = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row &a = rows[i - 1], &b = rows[i];
        lowest = std::min(lowest, b.vy);
        if (b.vy >= 100 && b.vy > a.vy + 20) {
            takeOffs.push_back(b.vy);
            if (b.doubleJumped && !a.doubleJumped) doubleJumps.push_back(takeOffs.size() - 1);
        } else if (!b.onGround && !a.onGround && b.vy != a.vy) {
            EXPECT_GE(b.vy - a.vy, -15.001f) << "no more than 900 px/s² of gravity, frame " << b.frame;
        }
        held = b.vy == 135 ? held + 1 : 0;
        longestHold = std::max(longestHold, held);
    }
    EXPECT_EQ(takeOffs, (std::vector<float>{135, 135, 135, 135, 135, 135, 315, 265, 135, 135}));
    EXPECT_EQ(doubleJumps, (std::vector<size_t>{2, 8}));
    EXPECT_EQ(longestHold, 13) << "a held jump keeps its speed for 0.2 s after the take-off frame";
    EXPECT_EQ(lowest, -160) << "the fall reaches its cap and no more";
}

}  // namespace
