// Records of players further on, and what the map shows for them. With
// CT_KEEP_PROFILES=DIR set, each record is also kept as DIR/<name>/Profile.bin,
// so that the game can be started on it (--data-dir) for a screenshot.
#include "MenuFixture.h"

#include <cstdlib>
#include <filesystem>

#include "menu/WorldMap.h"

namespace {
// One record to show on the map: set changes the fresh save in place, and name becomes a folder
// name when profiles are kept, so two states with one name would overwrite each other's copy.
struct State {
    const char* name;
    std::function<void(SavingScript&)> set;
};
}  // namespace

class MapStates : public MenuFixture {
protected:
    // The record is changed and saved while scene 1 is up, and only then is the map, scene 2,
    // loaded, so the map starts from the changed values. The returned report is a snapshot taken
    // 30 frames after the map's first one.
    nlohmann::json open(const State& s) {
        load(1);
        s.set(record());
        // The copy below reads the profile from disk, so the save has to come first.
        record().saveAllData();
        if (const char* keep = std::getenv("CT_KEEP_PROFILES")) {
            const auto to = std::filesystem::path(keep) / s.name;
            std::filesystem::create_directories(to);
            std::filesystem::copy_file(profile(), to / "Profile.bin", std::filesystem::copy_options::overwrite_existing);
        }
        load(2);
        seconds(0.5f);
        return report()["map"];
    }
};

TEST_F(MapStates, TwentyLevelsDoneWithWorldTwoOpen) {
    const auto m = open({"twenty", [](SavingScript& r) {
                             r.completedLvls = 20;
                             r.targetLvl = r.activeLvl = 19;
                             r.unlockedLocks[1] = r.unlockedLocks[2] = 1;
                             // Stars run 1, 2, 3, 1 and so on: level 1 gets 1 + 1 % 3 = 2, which
                             // is checked below.
                             for (int i = 0; i < 20; ++i) r.starsCollected[size_t(i)] = 1 + i % 3;
                             r.bezierProgress = 0.39f;  // the bunny at flag 19
                             r.coins = 412;
                             r.chicksInQueue = 3;
                             r.gameRateCancel = 1;
                         }});
    EXPECT_EQ(m["flags"][19], "open");
    EXPECT_EQ(m["flags"][20], "open");
    EXPECT_EQ(m["flags"][21], "unlockable");
    EXPECT_EQ(m["locks"][2], "unlocked");
    EXPECT_EQ(m["locks"][3], "locked");
    EXPECT_EQ(m["stars"][1], 2);
    EXPECT_EQ(m["activeLvl"], 19);
}

TEST_F(MapStates, ChicksOnTheirWayToTheVillage) {
    const auto m = open({"chicks", [](SavingScript& r) {
                             r.completedLvls = 6;
                             r.targetLvl = r.activeLvl = 5;
                             r.unlockedLocks[1] = 1;
                             r.bezierProgress = 0.1f;
                             r.chicksFromLastLvl = 12;
                             r.gameRateCancel = 1;
                         }});
    seconds(0.7f);
    // The count needs a new report, since m was taken before the extra 0.7 seconds.
    EXPECT_EQ(report()["map"]["chickIcons"], 12);
    (void)m;
}

TEST_F(MapStates, FiveLevelsDoneAsksForARating) {
    // gameRateCancel is left alone here, unlike in the two records above, because after a cancel
    // five levels no longer bring up the rate window.
    const auto m = open({"rate", [](SavingScript& r) {
                             r.completedLvls = 5;
                             r.targetLvl = r.activeLvl = 4;
                             r.unlockedLocks[1] = 1;
                             r.bezierProgress = 0.08f;
                         }});
    EXPECT_EQ(m["windows"], nlohmann::json::array({"rate"}));
}
