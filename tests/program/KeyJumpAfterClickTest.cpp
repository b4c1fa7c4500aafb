// A key jump after the mouse clicked a button: the click was over the UI, and
// the Space press that follows it, frames later and with no pointer press, must
// still jump. Whole runs of the game on a replay, read through its player trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

struct TraceRow {
    float y = 0;
    std::string state;
    bool onGround = false;
};

// frame -> row, from `--trace player` (frame,x,y,Speed.x,Speed.y,state,onGround,...).
std::map<long, TraceRow> readTrace(const std::string& out) {
    std::map<long, TraceRow> rows;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;
        std::vector<std::string> f;
        std::istringstream cells(line);
        for (std::string c; std::getline(cells, c, ',');) f.push_back(c);
        if (f.size() < 7) continue;
        rows[std::stol(f[0])] = {std::stof(f[2]), f[5], f[6] == "1"};
    }
    return rows;
}

std::map<long, TraceRow> play(const std::vector<std::string>& args, const std::string& name) {
    const fs::path data = fs::temp_directory_path() / ("ct-keyjump-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(data);
    std::vector<std::string> all{"--headless", "--trace", "player", "--data-dir", data.string()};
    all.insert(all.end(), args.begin(), args.end());
    GameRun run(all);
    EXPECT_EQ(run.code, 0) << run.process.err();
    fs::remove_all(data);
    return readTrace(run.process.out());
}

// The bunny stands on the ground when `frame`'s press comes and is well above it soon after.
void expectJumpAt(const std::map<long, TraceRow>& trace, long frame) {
    ASSERT_TRUE(trace.count(frame - 1) && trace.count(frame + 12)) << "the trace does not reach frame " << frame;
    const TraceRow& before = trace.at(frame - 1);
    ASSERT_TRUE(before.onGround) << "the bunny is not on the ground before the press of frame " << frame;
    float highest = before.y;
    for (long f = frame; f <= frame + 12; ++f) highest = std::max(highest, trace.at(f).y);
    EXPECT_GT(highest, before.y + 8) << "Space on frame " << frame << " did not jump";
}

TEST(KeyJumpAfterClick, SpaceJumpsAfterPauseAndResumeByMouse) {
    const auto trace = play({"--scene", "windows", "--input", CT_SOURCE_DIR "/tests/program/key_jump_after_pause.replay"},
                            "pause");
    // The click on the pause button itself is no jump.
    for (long f = 40; f <= 52; ++f) ASSERT_EQ(trace.at(f).y, trace.at(39).y) << "the click on pause jumped, frame " << f;
    expectJumpAt(trace, 150);
}

TEST(KeyJumpAfterClick, SpaceJumpsAfterAReviveClickedWithTheMouse) {
    const auto trace = play({"--level", "5", "--input", CT_SOURCE_DIR "/tests/program/key_jump_after_revive.replay",
                             "--ads", "scripted:" CT_SOURCE_DIR "/tests/program/key_jump_after_revive.ads"},
                            "revive");
    // The route leads into the pit and the click pays the revive: the bunny is carried back.
    bool revived = false;
    for (const auto& [frame, row] : trace) revived |= frame < 720 && row.state == "Respawn";
    ASSERT_TRUE(revived) << "the bunny was not revived before frame 720";
    expectJumpAt(trace, 800);
}

}  // namespace
