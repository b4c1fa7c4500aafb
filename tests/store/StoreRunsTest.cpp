// The store as a player meets it in the program: the committed skins and
// store replays on a save the test writes, the next start wearing the skin,
// and a damaged ads script.
#include "StoreFixture.h"

#include <nlohmann/json.hpp>

#include "../program/GameProcess.h"
#include "level_ui/LevelUiHooks.h"
#include "services/GamesService.h"
#include "store/GamesConnection.h"

namespace fs = std::filesystem;

namespace {

class StoreRuns : public StoreFixture {
protected:
    // A save on the map with `coins`, three levels done (no rating prompt yet).
    fs::path writeSave(int coins, const std::function<void(SavingScript&)>& more = {}) {
        if (!m_world) {  // a second save in one test: the game's objects again
            m_world = std::make_unique<eng::World>();
            m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
            app::createLongLivedObjects();
        }
        load(1);
        record().completedLvls = 3;
        record().targetLvl = 2;
        record().coins = coins;
        if (more) more(record());
        record().saveAllData();
        m_world.reset();
        SaveSystem::reset();
        return m_dir;
    }
    static nlohmann::json readJson(const fs::path& p) {
        std::ifstream in(p);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // A run on the save folder; its report, and a picture of its last frame in the build folder.
    nlohmann::json run(std::vector<std::string> args, const std::string& shot) {
        const fs::path report = m_dir.parent_path() / (m_dir.filename().string() + "-report.json");
        fs::create_directories(CT_BINARY_DIR "/store_shots");
        args.insert(args.end(), {"--headless", "--data-dir", m_dir.string(), "--report", report.string(), "--screenshot",
                                 std::string(CT_BINARY_DIR "/store_shots/") + shot + ".png"});
        GameRun r(args);
        EXPECT_EQ(r.code, 0) << r.process.err();
        auto j = readJson(report);
        fs::remove(report);
        return j;
    }
};

TEST_F(StoreRuns, SkinsReplayBuysSkinTwoAndTheNextLevelWearsIt) {
    writeSave(300);
    auto r = run({"--scene", "skins", "--input", CT_SOURCE_DIR "/tests/replays/skins.replay"}, "skins_bought");
    EXPECT_EQ(r["skins"]["current"], 2);
    EXPECT_EQ(r["skins"]["unlocked"], nlohmann::json::array({0, 2}));
    EXPECT_EQ(r["record"]["coins"], 300 - 100);
    EXPECT_EQ(r["skins"]["bought"], 1);
    EXPECT_EQ(r["map"]["windows"], nlohmann::json::array());
    auto level = run({"--level", "1", "--frames", "20"}, "level_in_skin_2");
    EXPECT_EQ(level["skins"]["current"], 2);
    EXPECT_EQ(level["record"]["coins"], 200);
}

TEST_F(StoreRuns, StoreReplayGivesOnePackForTheWatchedVideoOnly) {
    writeSave(0);
    auto r = run({"--scene", "store", "--input", CT_SOURCE_DIR "/tests/replays/store.replay", "--ads",
                  "scripted:" CT_SOURCE_DIR "/tests/store/store_session.ads"},
                 "store_after_session");
    EXPECT_EQ(r["record"]["coins"], 50);
    EXPECT_EQ(r["ads"]["requests"], 3);  // the double tap made one
    EXPECT_EQ(r["ads"]["completed"], 1);
    EXPECT_EQ(r["ads"]["granted"], 1);
    EXPECT_EQ(r["map"]["windows"], nlohmann::json::array({"store"}));
}

TEST_F(StoreRuns, ADamagedAdsScriptIsOneLineAndExitTwo) {
    const fs::path ads = m_dir / "bad.ads";
    std::ofstream(ads) << "ready watched\nready sideways\n";
    GameRun r({"--headless", "--frames", "5", "--data-dir", (m_dir / "data").string(), "--ads", "scripted:" + ads.string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.process.err(), ads.string() + ":2: a video ends watched, closed or failed, not 'sideways'\n");
    EXPECT_FALSE(fs::exists(m_dir / "data" / "Profile.bin"));
    GameRun missing({"--headless", "--frames", "5", "--data-dir", (m_dir / "data").string(), "--ads", "scripted:" + (m_dir / "none.ads").string()});
    EXPECT_EQ(missing.code, 2);
    GameRun unknown({"--headless", "--frames", "5", "--ads", "sometimes"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.process.err().find("--ads expects off, house or scripted:FILE"), std::string::npos);
}

}  // namespace

namespace {

// The screens a player sees, rendered headless into the build folder
// (store_shots/*.png): each run must end cleanly and leave its picture.
TEST_F(StoreRuns, TheStoreScreensRender) {
    writeSave(120);
    struct Shot {
        const char* name;
        std::string replay;
        std::vector<std::string> extra;
    };
    std::vector<Shot> shots = {
        {"store", "30 Tap=850,650\n90 End\n", {"--ads", "off"}},
        {"house_break", "30 Tap=850,650\n90 Tap=460,260\n250 End\n", {"--ads", "house"}},
        {"reward_coins", "30 Tap=850,650\n90 Tap=460,260\n200 End\n", {"--ads", "scripted:" + (m_dir / "w.ads").string()}},
        {"reward_carrots", "30 Tap=850,650\n90 Tap=820,260\n200 End\n", {"--ads", "scripted:" + (m_dir / "w.ads").string()}},
    };
    std::ofstream(m_dir / "w.ads") << "ready watched\n";
    // Level 4's flag (unlockable once world 1's lock is open), its video, the reward.
    shots.push_back({"reward_unlock", "30 Tap=685,420\n80 Tap=640,310\n160 End\n",
                     {"--ads", "scripted:" + (m_dir / "w.ads").string()}});
    shots.push_back({"crowns", "30 Tap=730,650\n80 End\n", {}});
    shots.push_back({"achievements", "30 Tap=730,650\n80 Tap=640,94\n130 End\n", {}});
    shots.push_back({"leaderboard", "30 Tap=730,650\n80 Tap=640,94\n130 Tap=920,70\n180 End\n", {}});
    for (int skin = 0; skin < 6; ++skin) {
        std::string replay = "30 Tap=900,80\n";
        for (int k = 0; k < skin; ++k) replay += std::to_string(110 + 40 * k) + " Tap=970,340\n";
        replay += std::to_string(150 + 40 * skin) + " End\n";
        shots.push_back({nullptr, replay, {}});
        shots.back().extra = {"skin_" + std::to_string(skin)};
    }
    for (const Shot& s : shots) {
        if (std::string(s.name ? s.name : "") == "reward_unlock") {
            for (const char* f : {"Profile.bin", "games.json"}) fs::remove(m_dir / f);
            writeSave(120, [](SavingScript& r) { r.unlockedLocks[1] = 1; });
        }
        if (std::string(s.name ? s.name : "") == "crowns") {
            // The crown board's three looks, and times on level 2's leaderboard, on a fresh folder.
            for (const char* f : {"Profile.bin", "games.json"}) fs::remove(m_dir / f);
            writeSave(120, [](SavingScript& r) {
                for (int i = 0; i < 9; ++i) r.crownsUnlocked[size_t(i)] = 1;
                for (int i = 0; i < 4; ++i) r.crownsCollected[size_t(i)] = 1;
                GamesService::stamp = [] { return std::string("2026-12-24 18:30"); };
                for (int64_t ms : {52310, 47020, 45880}) LevelUiHooks::ReportScore(2, ms);
                GamesConnection::instance->checkCrownAchievement(0);
                GamesService::stamp = nullptr;
            });
        }
        const std::string name = s.name ? s.name : s.extra[0];
        const fs::path replay = m_dir / (name + ".replay");
        std::ofstream(replay) << s.replay;
        std::vector<std::string> args = {"--scene", "2", "--input", replay.string()};
        if (s.name) args.insert(args.end(), s.extra.begin(), s.extra.end());
        const auto r = run(args, "screen_" + name);
        if (name == "crowns") {
            EXPECT_EQ(r["crowns"], (nlohmann::json{{"unlocked", 9}, {"claimed", 4}}));
        }
        EXPECT_TRUE(fs::exists(CT_BINARY_DIR "/store_shots/screen_" + name + ".png")) << name;
    }
}

}  // namespace
