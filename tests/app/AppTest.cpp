// The command line, replay files and whole headless runs of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AssetsWithoutMap.h"
#include "GameProcess.h"

#include "app/CommandLine.h"
#include "app/Replay.h"
#include "engine/ContentError.h"

namespace fs = std::filesystem;

namespace {

std::string src(const std::string& rel) { return std::string(CT_SOURCE_DIR) + "/" + rel; }

class TempDir {
public:
    TempDir() : path(fs::temp_directory_path() / ("ct_app_" + std::to_string(::getpid()) + "_" + std::to_string(++count))) {
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    fs::path path;
    static inline int count = 0;
};

TEST(CommandLine, BadArgumentsAreOneLineAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames expects a whole number"},
        {{"--level", "52"}, "--level expects a whole number from 0 to 51"},
        {{"--lang", "fr"}, "--lang expects en or zh"},
        {{"--renderer", "vulkan"}, "--renderer expects software or gl"},
        {{"--size", "big"}, "--size expects WIDTHxHEIGHT"},
        {{"--headless"}, "--headless needs --frames N or --input FILE"},
        {{"--scene", "gym", "--level", "1"}, "either --scene or --level"},
    };
    for (const Case& c : cases) {
        try {
            app::CommandLine::parse(c.args);
            ADD_FAILURE() << c.message;
        } catch (const app::UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    auto o = app::CommandLine::parse({"--headless", "--scene", "7", "--frames", "5", "--seed", "9", "--size", "640x360"});
    EXPECT_EQ(*o.scene, 7);
    EXPECT_EQ(*o.frames, 5);
    EXPECT_EQ(*o.seed, 9u);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(app::CommandLine::parse({"--scene", "gym"}).sceneName, "gym");
    EXPECT_EQ(app::CommandLine::parse({"--renderer", "gl"}).renderer, "gl");

    GameRun r = game("--headless --frames 1 --bogus");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "carrot-trail: unknown option '--bogus' (see --help)\n");
    TempDir dir;  // the run gets as far as the data folder: never the player's own
    r = game("--headless --frames 1 --scene nowhere --data-dir " + dir.path.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no scene named 'nowhere'"), std::string::npos);
}

TEST(ReplayFile, ParsesHeldInputAndWritesItBack) {
    app::Replay r = app::Replay::parse("# comment\n3 Jump V=-1\n5 DoubleJump P=10.5,20\n\n9 Back # trailing\n12 End\n", "t");
    EXPECT_FALSE(r.at(2).jump);
    EXPECT_TRUE(r.at(3).jump);
    EXPECT_TRUE(r.at(4).jump) << "held until the next line";
    EXPECT_EQ(r.at(4).vertical, -1);
    EXPECT_FALSE(r.at(5).jump);
    EXPECT_TRUE(r.at(5).doubleJump);
    EXPECT_EQ(r.at(6).pointerPos, (eng::Vec2{10.5f, 20}));
    EXPECT_TRUE(r.at(100).back);
    EXPECT_EQ(*r.end(), 12);
    app::Replay again = app::Replay::parse(r.text(), "again");
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(again.at(f), r.at(f)) << f;

    struct Bad {
        const char* text;
        const char* message;
    } bad[] = {
        {"0 Jump\n", "t: line 1: a line starts with its frame number"},
        {"5 Jump\n3 Jump\n", "t: line 2: frame 3 does not come after frame 5"},
        {"5 Jmup\n", "t: line 1: unknown input 'Jmup'"},
        {"5 V=2\n", "t: line 1: V= expects a number from -1 to 1"},
        {"5 Wheel=0\n", "t: line 1: Wheel= expects a whole number of notches"},
        {"5 Wheel=1.5\n", "t: line 1: Wheel= expects a whole number of notches"},
        {"5 P=1\n", "t: line 1: P= expects x,y"},
        {"5 End\n6 Jump\n", "t: line 2: nothing may follow the End line"},
    };
    for (const Bad& b : bad) {
        try {
            app::Replay::parse(b.text, "t");
            ADD_FAILURE() << b.message;
        } catch (const eng::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
}

TEST(ReplayFile, QuickPressesAreForTheirFrameAndAReleaseKeepsThePointerWhereItWas) {
    app::Replay r = app::Replay::parse("3 P=100,200\n5\n7 Tap=30,40 Jump! Enter! Wheel=-2\n9 Enter Back!\n", "t");
    EXPECT_EQ(r.at(5).pointerPos, (eng::Vec2{100, 200})) << "the tap's release is where it was pressed";
    EXPECT_FALSE(r.at(5).pointer);
    eng::InputState quick = r.at(7);
    EXPECT_FALSE(quick.pointer);
    EXPECT_TRUE(quick.pressed.pointer && quick.pressed.jump && quick.pressed.submit);
    EXPECT_EQ(quick.pressed.wheel, -2);
    EXPECT_FALSE(quick.jump);
    EXPECT_EQ(quick.pointerPos, (eng::Vec2{30, 40}));
    EXPECT_FALSE(r.at(8).pressed.any()) << "a quick press is for its own frame";
    EXPECT_TRUE(r.at(9).submit);
    EXPECT_TRUE(r.at(9).pressed.back);
    // Recording frame by frame writes the quick presses and replays them on their frames.
    app::Replay rec;
    for (int f = 1; f <= 10; ++f) rec.record(f, r.at(f));
    rec.finish(10);
    app::Replay again = app::Replay::parse(rec.text(), "again");
    for (int f = 1; f <= 10; ++f) EXPECT_EQ(again.at(f), r.at(f)) << f << "\n" << rec.text();
    // A press that the held input already shows is not written twice.
    eng::InputState press;
    press.jump = press.pressed.jump = true;
    app::Replay plain;
    plain.record(1, press);
    EXPECT_EQ(plain.text().find("Jump!"), std::string::npos) << plain.text();
}

// Every committed test-scene replay repeats exactly, and recording a run replays to the same state.
TEST(HeadlessRun, ReplaysAreDeterministicAndRecordingsReplayTheSameRun) {
    TempDir dir;
    const std::string replay = src("tests/replays/sandbox.replay");
    const std::string base = "--headless --scene sandbox --state-hash --data-dir " + dir.path.string();
    GameRun a = game(base + " --input " + replay + " --record " + (dir / "rec.replay"));
    GameRun b = game(base + " --input " + replay);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out.rfind("state-hash ", 0), 0u) << a.out;
    EXPECT_EQ(a.out, b.out);
    GameRun c = game(base + " --input " + (dir / "rec.replay"));
    EXPECT_EQ(c.out, a.out);
    GameRun idle = game(base + " --frames 600");
    EXPECT_NE(idle.out, a.out) << "the replay's input must change the run";
}

TEST(HeadlessRun, ReportHoldsTheSceneAndWhatTheSceneAdds) {
    TempDir dir;
    GameRun r = game("--headless --scene sandbox --frames 300 --report " + (dir / "r.json") + " --data-dir " + dir.path.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(dir / "r.json");
    auto report = nlohmann::json::parse(in);
    EXPECT_EQ(report["sceneName"], "sandbox");
    EXPECT_EQ(report["frames"], 300);
    EXPECT_TRUE(report["level"].is_null());
    // The sandbox's scheduled clock ticks every 0.5 s and stops after four ticks.
    EXPECT_EQ(report["sandbox"]["ticks"], 4);
    EXPECT_GE(report["sandbox"]["pickups"].get<int>(), 1);
}

// In a window the report names the path taken; GL asked for where there is none
// (SDL's dummy video) falls back to the software renderer and still draws.
TEST(WindowRun, ReportSaysWhichRendererDrew) {
    TempDir dir;
    for (const char* choice : {"", " --renderer gl", " --renderer software"}) {
        GameRun r = game(std::string("--scene sandbox --frames 20") + choice + " --report " + (dir / "r.json") +
                         " --screenshot " + (dir / "s.png") + " --data-dir " + dir.path.string());
        ASSERT_EQ(r.code, 0) << choice << r.err;
        std::ifstream in(dir / "r.json");
        EXPECT_EQ(nlohmann::json::parse(in)["renderer"], "software") << choice;
        EXPECT_GT(fs::file_size(dir / "s.png"), 1000u) << choice;
    }
}

TEST(HeadlessRun, BrokenContentIsOneLineAndExitTwo) {
    TempDir dir;
    std::ofstream(dir / "bad.replay") << "1 Hop\n";
    GameRun r = game("--headless --scene sandbox --input " + (dir / "bad.replay") + " --data-dir " + dir.path.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("bad.replay: line 1: unknown input 'Hop'"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    // A level whose map is missing names the file.
    const AssetsWithoutMap content(dir.path, "level_51.tmj");
    r = game("--headless --level 51 --frames 1 --assets " + content.root.string() + " --data-dir " +
             dir.path.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("level_51.tmj: cannot open the map"), std::string::npos) << r.err;
}

// A whole level round: the committed replay of level 0 wins, and the record holds
// what the HUD counted, the best time and nothing more.
TEST(HeadlessRun, LevelZeroReplayEndsInVictoryWithTheCountsInTheRecord) {
    TempDir dir;
    GameRun r = game("--headless --level 0 --input " + src("assets/levels/level_00.replay") + " --report " +
                     (dir / "r.json") + " --data-dir " + dir.path.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(dir / "r.json");
    auto report = nlohmann::json::parse(in);
    EXPECT_EQ(report["sceneName"], "level_00");
    EXPECT_EQ(report["level"], 0);
    auto panels = report["panels"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(panels.begin(), panels.end(), "victory"), panels.end());
    EXPECT_EQ(report["hud"]["stars"], 3);
    EXPECT_EQ(report["player"]["deaths"], 0);
    EXPECT_TRUE(report["player"]["victory"].get<bool>());
    // A fresh record: its currencies are this run's pick-ups, its best time this run's time.
    EXPECT_GT(report["hud"]["carrots"].get<int>(), 0);
    EXPECT_EQ(report["record"]["carrots"], report["hud"]["carrots"]);
    EXPECT_EQ(report["record"]["coins"], report["hud"]["coins"]);
    EXPECT_NEAR(report["record"]["best_Times"][0].get<double>(), report["timer"].get<double>(), 1e-3);
    EXPECT_EQ(report["record"]["best_Times"][1].get<double>(), 0.0);
}

// Next after the last level in the game: the victory is saved and the player is on
// the world map; the replay's tap on Next clicks the button where it was let go.
TEST(HeadlessRun, NextAfterTheLastLevelGoesToTheWorldMapWithTheVictorySaved) {
    TempDir dir;
    // The last level made so far: its map is there, the next one's is not.
    auto levelFile = [](int n, const char* ext) {
        char name[32];
        std::snprintf(name, sizeof name, "assets/levels/level_%02d.%s", n, ext);
        return src(name);
    };
    int last = 0;
    while (fs::exists(levelFile(last + 1, "tmj"))) ++last;
    std::ifstream in(levelFile(last, "replay"));
    ASSERT_TRUE(in) << "level " << last << " has no replay";
    std::stringstream replay;
    long end = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find(" End") != std::string::npos) end = std::stol(line);
        else replay << line << '\n';
    }
    ASSERT_GT(end, 0);
    // The Next button at 1280x720; the loading screen takes its 1.4 s before the map.
    replay << end << " P=750,130\n" << end + 2 << "\n" << end + 200 << " End\n";
    std::ofstream(dir / "next.replay") << replay.str();
    const std::string base = " --report " + (dir / "r.json") + " --data-dir " + dir.path.string();
    GameRun r = game("--headless --level " + std::to_string(last) + " --input " + (dir / "next.replay") + base);
    ASSERT_EQ(r.code, 0) << r.err;
    auto report = nlohmann::json::parse(std::ifstream(dir / "r.json"));
    EXPECT_EQ(report["sceneName"], "WorldMap") << "after level " << last;
    EXPECT_EQ(report["record"]["completedLvls"], last + 1);
    EXPECT_EQ(report["record"]["starsCollected"][last], 3);
}

// Until the title, village and map have their maps, the start scene moves on to the
// village's stand-in, and a tap there leads to level 0.
TEST(HeadlessRun, StartLeadsThroughTheTitleToTheMapAndAgainOnTheNextStart) {
    TempDir dir;
    // The first touch plays the title, the one after it leaves (on a first run into
    // the intro, which Enter skips).
    std::ofstream(dir / "taps.replay") << "60 P=640,360\n62\n150 P=640,360\n152\n200 Enter\n202\n400 End\n";
    const std::string base = " --report " + (dir / "r.json") + " --data-dir " + dir.path.string();
    auto reportAfter = [&](const std::string& args) {
        GameRun r = game("--headless" + args + base);
        EXPECT_EQ(r.code, 0) << r.err;
        std::ifstream in(dir / "r.json");
        return nlohmann::json::parse(in);
    };
    nlohmann::json r = reportAfter(" --frames 30");
    EXPECT_EQ(r["sceneName"], "IdleScreen");
    EXPECT_EQ(r["title"], "waiting");
    EXPECT_EQ(r["loading"], false);
    r = reportAfter(" --input " + (dir / "taps.replay"));
    EXPECT_EQ(r["sceneName"], "WorldMap");
    EXPECT_EQ(r["map"]["targetLvl"], -1);
    // Started again on the same folder: the title again, and the same two touches lead to the map.
    EXPECT_EQ(reportAfter(" --frames 30")["title"], "waiting");
    EXPECT_EQ(reportAfter(" --input " + (dir / "taps.replay"))["sceneName"], "WorldMap");
}

}  // namespace
