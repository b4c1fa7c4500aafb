// The village replay as a player plays it: the program runs tests/replays/village.replay
// on a fresh data folder, then starts again plainly on the same folder. The save
// file it leaves is read here and by the mono interop program, which must list the
// same chick, house and furniture keys with the same values.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../interop/MonoSide.h"
#include "../program/GameProcess.h"
#include "progress/Base64.h"
#include "progress/BinarySerializer.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"

namespace {

std::map<std::string, std::string> villageKeys(const std::vector<SaveData>& items) {
    std::map<std::string, std::string> out;
    for (const auto& e : items)
        if (e.key.starts_with("C2") || e.key.starts_with("B1") || e.key.starts_with("B4") || e.key.starts_with("A26_"))
            out[e.key] = SaveSystem::crypt(e.value);  // values are stored masked
    return out;
}

std::string fromB64(const std::string& b) {
    if (b == "-") return {};
    auto bytes = Base64::decode(b.substr(1));
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<bad base64>";
}

nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

TEST(VillageReplayTest, ChicksHousesAndFurnitureSurviveAndReadTheSameInMono) {
    const auto dir = std::filesystem::temp_directory_path() / ("ct_village_replay_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string data = (dir / "data").string(), report = (dir / "report.json").string();
    {
        GameProcess game({"--headless", "--scene", "village", "--input", CT_SOURCE_DIR "/tests/replays/village.replay",
                          "--data-dir", data, "--report", report, "--clock", "2026-12-25T10:00:00,1"});
        ASSERT_EQ(game.wait(), 0);
    }
    const nlohmann::json v = readJson(report).at("village");
    EXPECT_EQ(v.at("chicks"), 12);
    EXPECT_EQ(v.at("assigned"), 6);
    EXPECT_EQ(v.at("houses")[0].at("lvl"), 3);
    EXPECT_EQ(v.at("houses")[0].at("chicks"), 6);
    EXPECT_EQ(v.at("coins"), 300 - 10 - 4 - 8);
    EXPECT_EQ(v.at("carrots"), 100 + 3 - 30 - 40);

    // Start again, an hour later: the same chicks come back, in the same house.
    const std::string again = (dir / "again.json").string();
    {
        GameProcess game({"--headless", "--scene", "village", "--frames", "120", "--data-dir", data, "--report", again,
                          "--clock", "2026-12-25T11:00:00,1"});
        ASSERT_EQ(game.wait(), 0);
    }
    const nlohmann::json w = readJson(again).at("village");
    EXPECT_EQ(w.at("chicks"), 12);
    EXPECT_EQ(w.at("assigned"), 6);
    EXPECT_EQ(w.at("houses")[0].at("lvl"), 3);
    EXPECT_EQ(w.at("houses")[0].at("counter"), 0);  // an hour away finishes any cycle

    const std::string file = data + "/Profile.bin";
    const auto ours = villageKeys(BinarySerializer::loadBinary(file).items);
    ASSERT_EQ(ours.at("B10"), "3");
    EXPECT_EQ(ours.at("A26_4"), "1");
    EXPECT_EQ(ours.at("A26_8"), "1");
    EXPECT_EQ(ours.at("A26_0"), "0");
    int inHouse = 0;
    for (int c = 0; c < 12; ++c) inHouse += ours.at("C2" + std::to_string(c)) == "0";
    EXPECT_EQ(inHouse, 6);

    MonoSide* mono = MonoSide::get();
    if (!mono) GTEST_SKIP() << "mcs/mono not installed (Debian packages mono-mcs, mono-runtime)";
    std::istringstream listing(mono->call({"read", file}));
    int count = 0, capacity = 0, version = 0;
    listing >> count >> capacity >> version;
    std::vector<SaveData> theirs;
    std::string k, val;
    while (listing >> k >> val) theirs.emplace_back(fromB64(k), fromB64(val));
    EXPECT_EQ(villageKeys(theirs), ours);
    std::filesystem::remove_all(dir);
}

// Claim a house and tap a way out while the carrots are still in the air: the
// village replay's first claim, then FURNISH or MAP half a second later. Started
// again plainly on the same folder, the village shows every claimed carrot, and
// the claimed house has started its next cycle.
TEST(VillageReplayTest, ClaimedCarrotsArriveWhenThePlayerLeavesAtOnce) {
    struct Way {
        const char* name;
        const char* tap;
    };
    for (const Way way : {Way{"furnish", "P=170,80"}, Way{"map", "P=1110,80"}}) {
        SCOPED_TRACE(way.name);
        const auto dir = std::filesystem::temp_directory_path() /
                         ("ct_village_leave_" + std::string(way.name) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string data = (dir / "data").string(), replay = (dir / "leave.replay").string();
        {
            std::ifstream in(CT_SOURCE_DIR "/tests/replays/village.replay");
            std::ofstream out(replay);
            for (std::string line; std::getline(in, line);)
                if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) && std::stol(line) <= 2202)
                    out << line << "\n";  // up to the claim at frame 2200 (+3 carrots)
            out << "2230 " << way.tap << "\n2232\n2400 End\n";
        }
        {
            GameProcess game({"--headless", "--scene", "village", "--input", replay, "--data-dir", data, "--clock",
                              "2026-12-25T10:00:00,1"});
            ASSERT_EQ(game.wait(), 0);
        }
        const std::string report = (dir / "again.json").string();
        {
            GameProcess game({"--headless", "--scene", "village", "--frames", "30", "--data-dir", data, "--report", report,
                              "--clock", "2026-12-25T10:00:50,1"});
            ASSERT_EQ(game.wait(), 0);
        }
        const nlohmann::json v = readJson(report).at("village");
        EXPECT_EQ(v.at("carrots"), 100 + 3);
        EXPECT_EQ(v.at("houses")[0].at("canCollect"), false);
        EXPECT_GT(v.at("houses")[0].at("counter"), 0);  // 50 s away from a fresh cycle of 60
        std::filesystem::remove_all(dir);
    }
}

// The village's windows a player meets with an empty purse or without a video,
// in the village fixture (100 carrots, 5 levels done): each tap opens its window,
// and the back key then closes only that window.
TEST(VillageReplayTest, WhatCannotBeHadSaysSoAndBackClosesOnlyTheWindow) {
    std::string emptyTray = "300 P=1170,570\n302\n";  // FOOD, then one finger slides over the 16 slots
    for (int i = 0; i < 16; ++i)
        emptyTray += std::to_string(400 + 2 * i) + " P=" + std::to_string(505 + 90 * (i % 4)) + "," +
                     std::to_string(450 - 80 * (i / 4)) + "\n";
    emptyTray += "432\n";
    struct Case {
        const char* name;
        std::string replay;  // the back key is pressed at frame 700, the run ends at 760
        const char* part;    // the report part the window belongs to
        const char* window;
        const char* scene;   // where the player still is after the back key
    };
    const Case cases[] = {
        {"locked house", "600 P=370,240\n602\n", "village", "message", "village"},
        {"fill now without a video", emptyTray + "500 P=640,230\n502\n", "village", "message", "village"},
        {"a piece the purse cannot pay", "100 P=170,80\n102\n500 P=295,90\n502\n", "room", "store", "Furnishing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = std::filesystem::temp_directory_path() / ("ct_village_windows_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string data = (dir / "data").string();
        auto run = [&](int end) {
            const std::string replay = (dir / "run.replay").string(), report = (dir / "report.json").string();
            std::ofstream(replay) << c.replay << (end > 700 ? "700 Back\n701\n" : "") << end << " End\n";
            std::filesystem::remove_all(data);
            GameProcess game({"--headless", "--scene", "village", "--ads", "off", "--input", replay, "--data-dir", data,
                              "--report", report});
            EXPECT_EQ(game.wait(), 0);
            return readJson(report);
        };
        const nlohmann::json open = run(640);
        ASSERT_TRUE(open.contains(c.part));
        EXPECT_TRUE(open.at(c.part).value(c.window, false));
        EXPECT_EQ(open.at(c.part).at("carrots"), 100);
        const nlohmann::json back = run(760);
        EXPECT_EQ(back.at("sceneName"), c.scene);
        EXPECT_EQ(back.at("loading"), false);  // and not on the way out
        ASSERT_TRUE(back.contains(c.part));
        EXPECT_FALSE(back.at(c.part).value(c.window, true));
        std::filesystem::remove_all(dir);
    }
}

// A save that claims 100,000 chicks (damaged or edited), opened as a player opens
// the game: the village under the title is built with the most a village keeps,
// said in one line, runs, and the title's two touches leave it for the world map,
// where the kept count is what the save now holds.
TEST(VillageReplayTest, AHundredThousandSavedChicksAreCutDownAndTheVillageIsLeft) {
    const auto dir = std::filesystem::temp_directory_path() / ("ct_village_crowd_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const std::string data = (dir / "data").string(), report = (dir / "report.json").string();
    SaveSystem::reset();
    SaveSystem::setInt("A1", 10);    // a record was saved: the carrots
    SaveSystem::setInt("A13", 1);    // the intro was seen: the title leaves for the map
    SaveSystem::setInt("A4", 100000);
    ASSERT_TRUE(BinarySerializer::saveBinary(SaveSystem::data, data + "/Profile.bin"));
    SaveSystem::reset();
    const std::string replay = (dir / "crowd.replay").string();
    std::ofstream(replay) << "60 P=640,360\n62\n190 P=640,360\n192\n400 End\n";
    GameProcess game({"--headless", "--input", replay, "--data-dir", data, "--report", report});
    ASSERT_EQ(game.wait(), 0) << game.err();
    const std::string kept = std::to_string(SavingScript::kMostChicks);
    EXPECT_NE(game.err().find("100000 saved chicks are more than a village holds; " + kept + " are kept"),
              std::string::npos)
        << game.err();
    EXPECT_EQ(readJson(report).at("sceneName"), "WorldMap");
    SaveSystem::data = BinarySerializer::loadBinary(data + "/Profile.bin");
    EXPECT_EQ(SaveSystem::getInt("A4"), SavingScript::kMostChicks);
    SaveSystem::reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
