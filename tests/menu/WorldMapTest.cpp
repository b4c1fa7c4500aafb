// The world map: flag states, locks, the walk, the target after a victory, the
// home button, the back key's order, old saves, and bad map content.
#include "MenuFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/ContentError.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/BestTimesWindow.h"
#include "menu/FlagList.h"
#include "menu/FocusMarker.h"
#include "menu/GiftWindow.h"
#include "menu/LoadingScreen.h"
#include "menu/MapFlag.h"
#include "menu/MapLock.h"
#include "menu/MenuHooks.h"
#include "menu/MenuPrefabs.h"
#include "menu/MessageBox.h"
#include "menu/QuitWindow.h"
#include "menu/SettingsWindow.h"
#include "menu/UnlockLevelWindow.h"
#include "menu/WorldMap.h"

// Runs the world map through real scene loads, taps, key presses and stepped time, then reads the
// outcome back from the record, the list of open windows and the report. Gameplay tests begin with
// openMap, which writes a prepared record to the save and lets the map scene read it. After that
// the record, the window and screen singletons and the current world are shared state, so a test
// has to let time pass before it checks a walk, an animation or a scene change. The last two tests
// skip openMap and build the map scene directly, from a changed map or with a changed text table.
class WorldMapTest : public MenuFixture {
protected:
    // The map with the record as a test sets it (the map reloads the record, so it is saved first).
    WorldMap& openMap(const std::function<void(SavingScript&)>& setUp = {}) {
        // Scene 1 comes first so that there is a live record for setUp to edit; scene 2 is the
        // map. What an earlier openMap in the same test saved can still be in the record, so setUp
        // should set each field its checks rest on. The returned map belongs to this load, so take
        // the new reference after another call.
        load(1);
        if (setUp) setUp(record());
        record().saveAllData();
        load(2);
        return *WorldMap::Instance;
    }
    // The result of at(n) is dereferenced without a check, so n must be the number of an existing
    // flag, 0 to 51.
    MapFlag& flag(int n) { return *FlagList::Instance->at(n); }
    std::vector<std::string> windows() { return WorldMap::Instance->openWindows(); }
};

TEST_F(WorldMapTest, FreshGameHandOnFlagZeroHudHiddenThenTheBunnyWalksToIt) {
    WorldMap& map = openMap();
    EXPECT_TRUE(map.hand->activeSelf());
    EXPECT_EQ(map.cgHudButtons->alpha, 0);
    EXPECT_FALSE(map.playButton->activeSelf());
    // A tap moves only the target, and at once. The active level follows when the walk ends, which
    // is why time has to pass before activeLvl is checked.
    flag(0).onTap();
    EXPECT_EQ(record().targetLvl, 0);
    seconds(3);
    EXPECT_EQ(record().activeLvl, 0);
    EXPECT_TRUE(map.playButton->activeSelf());
    EXPECT_FALSE(map.hand->activeSelf());
    // The bunny stands on flag 0: its cloth and number are folded away; the others keep theirs.
    EXPECT_FALSE(flag(0).flagVisible);
    EXPECT_FALSE(flag(0).textLvlNumber->activeSelf());
    EXPECT_TRUE(flag(1).textLvlNumber->activeInHierarchy());
}

TEST_F(WorldMapTest, FlagStatesAtFiveCompletedLevels) {
    // Five wins cover levels 0 to 4, so flag 5 is the next one to play and flag 6 the one that can
    // be offered early. Lock 1 has to be open because these levels lie behind it, and
    // gameRateCancel keeps the rate window out of the window checks below.
    openMap([](SavingScript& r) { r.completedLvls = 5; r.unlockedLocks[1] = 1; r.gameRateCancel = 1; });
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(flag(n).look(), MapFlag::Look::Open) << n;
    EXPECT_EQ(flag(6).look(), MapFlag::Look::Unlockable);
    for (int n = 7; n < 52; ++n) EXPECT_EQ(flag(n).look(), MapFlag::Look::Closed) << n;
    flag(7).onTap();  // closed: nothing
    EXPECT_TRUE(windows().empty());
    flag(6).onTap();  // the video offer
    EXPECT_EQ(windows(), std::vector<std::string>{"unlock"});
    EXPECT_EQ(report()["map"]["flags"][6], "unlockable");
}

TEST_F(WorldMapTest, TheLockHintPointsAtTheFirstLockUntilItOpens) {
    WorldMap& map = openMap([](SavingScript& r) {
        // Levels 0 and 1 are won with 3 stars each, and 3 + 3 = 6 is exactly the price set for
        // lock 1, so the hint has a lock that can really be opened.
        r.completedLvls = 2;
        r.starsToUnlockMap[1] = 6;
        r.starsCollected[0] = r.starsCollected[1] = 3;
    });
    EXPECT_TRUE(map.hand2->activeSelf());
    EXPECT_FALSE(map.hand->activeSelf());
    map.locks[1]->unlockLock();
    EXPECT_FALSE(map.hand2->activeSelf());
    WorldMap& later = openMap([](SavingScript& r) { r.completedLvls = 3; });
    EXPECT_FALSE(later.hand2->activeSelf());
}

TEST_F(WorldMapTest, TheCrownDotShowsAnUnclaimedCrownAndTheHomeDotAClosedVillage) {
    struct Case {
        int unlocked, collected, completed;
        // With crown 3 unlocked but not collected its dot shows; once collected, or never
        // unlocked, it does not. The home dot turns on the number of wins: 4 shows it, 5 and 9 do
        // not.
        bool crownDot, homeDot;
    } cases[] = {{1, 0, 4, true, true}, {1, 1, 5, false, false}, {0, 0, 9, false, false}};
    for (const Case& c : cases) {
        WorldMap& map = openMap([&](SavingScript& r) {
            r.completedLvls = c.completed;
            r.gameRateCancel = 1;
            // Clearing both lists leaves crown 3 as the only one that can light the dot, whatever
            // the previous case saved.
            r.crownsUnlocked.assign(r.crownsUnlocked.size(), 0);
            r.crownsCollected.assign(r.crownsCollected.size(), 0);
            // A failed ASSERT returns from this lambda only. It keeps the two writes below inside
            // the list, while the test itself goes on and is marked as failed.
            ASSERT_GT(r.crownsUnlocked.size(), 3u);
            r.crownsUnlocked[3] = c.unlocked;
            r.crownsCollected[3] = c.collected;
        });
        EXPECT_EQ(map.dotAchivements->activeSelf(), c.crownDot) << c.completed;
        EXPECT_EQ(map.dotInfo->activeSelf(), c.homeDot) << c.completed;
    }
}

TEST_F(WorldMapTest, LockAsksForItsStarsAndOpensWithoutSpendingThem) {
    openMap([](SavingScript& r) {
        r.completedLvls = 3;
        r.starsToUnlockMap[1] = 30;
        for (int i = 0; i < 10; ++i) r.starsCollected[size_t(i)] = 3;  // 30 stars
        // One star short of the price: 9 × 3 + 2 = 29 against 30. The star total is worked out
        // from this list when the map is opened.
        r.starsCollected[9] = 2;                                        // 29
    });
    MapLock& lock = *WorldMap::Instance->locks[1];
    lock.unlockLock();
    EXPECT_FALSE(lock.unlocked);
    EXPECT_TRUE(MessageBox::Instance->messageActive);
    EXPECT_NE(MessageBox::Instance->textMessage->text().find("30<sprite=5>"), std::string::npos);
    MessageBox::Instance->exitMessage();
    // The total is raised on the live record, with no reload, so the same lock object is asked
    // again at exactly its price.
    record().stars = 30;
    lock.unlockLock();
    EXPECT_TRUE(lock.unlocked);
    EXPECT_EQ(record().unlockedLocks[1], 1);
    EXPECT_EQ(record().stars, 30);
}

// An opened lock is in the save file at once: a game closed on the map keeps it.
TEST_F(WorldMapTest, OpeningALockSavesTheRecord) {
    openMap([](SavingScript& r) {
        r.completedLvls = 3;
        for (int i = 0; i < 3; ++i) r.starsCollected[size_t(i)] = 3;
    });
    ASSERT_GE(record().stars, record().starsToUnlockMap[1]);
    WorldMap::Instance->locks[1]->unlockLock();
    ASSERT_EQ(record().unlockedLocks[1], 1);
    SaveSystem::reset();  // what the file holds, as the next start reads it
    SaveSystem::initialize("Profile.bin");
    // The default is 0, so the check passes only if the opened lock was really written to the
    // file.
    EXPECT_EQ(SaveSystem::getInt("A14_1", 0), 1);
}

TEST_F(WorldMapTest, WalkingBackNeverTakesTheRoadBelowZero) {
    openMap([](SavingScript& r) {
        r.completedLvls = 3;
        r.targetLvl = 3;
        r.activeLvl = 3;
        r.bezierProgress = 0.06f;
    });
    // The target changes after the map is up, so the walk starts from the stored progress of 0.06
    // and has to run backwards.
    record().targetLvl = 1;
    float last = record().bezierProgress;
    // The limit of 600 steps turns a walk that never arrives into a failed check instead of an
    // endless loop. Progress is compared after each step, so a single jump forward or below zero
    // is caught.
    for (int i = 0; i < 600 && record().activeLvl != 1; ++i) {
        step();
        EXPECT_LE(record().bezierProgress, last);
        EXPECT_GE(record().bezierProgress, 0);
        last = record().bezierProgress;
    }
    EXPECT_EQ(record().activeLvl, 1);
    // Pushed further back than the road goes, it stops at the start.
    record().targetLvl = -1;
    seconds(20);
    EXPECT_EQ(record().bezierProgress, 0);
}

TEST_F(WorldMapTest, AfterAVictoryTheTargetMovesOnOnlyIntoAnOpenWorld) {
    // Five wins with target 4 mean that level 4 was the one just won. The next level, 5, lies
    // behind lock 1, which is open, so the target moves from 4 to 5.
    openMap([](SavingScript& r) {
        r.completedLvls = 5;
        r.targetLvl = 4;
        r.unlockedLocks[1] = 1;
        r.openMapAfterVictory = true;
    });
    EXPECT_EQ(record().targetLvl, 5);
    // Level 2 won, world 1 still locked: the target stays.
    openMap([](SavingScript& r) {
        r.completedLvls = 3;
        r.targetLvl = 2;
        r.unlockedLocks[1] = 0;
        r.openMapAfterVictory = true;
    });
    EXPECT_EQ(record().targetLvl, 2);
}

TEST_F(WorldMapTest, HomeButtonOpensTheVillageAfterFiveLevels) {
    // Four wins are one short, so the button only shows a message; the second map has five and
    // starts the load.
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 4; });
    map.buttonBack();
    EXPECT_EQ(windows(), std::vector<std::string>{"message"});
    EXPECT_FALSE(LoadingScreen::Instance->isLoading());
    WorldMap& again = openMap([](SavingScript& r) { r.completedLvls = 5; r.gameRateCancel = 1; });  // no rate window over it
    again.buttonBack();
    EXPECT_TRUE(LoadingScreen::Instance->isLoading());
    // With this flag off the village comes up without its title.
    EXPECT_FALSE(record().openMenuFromAnim);
    seconds(1.5f);
    EXPECT_EQ(scene(), "IdleScreen");
}

TEST_F(WorldMapTest, BackKeyClosesTheTopWindowFirstThenAsksToLeave) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 2; r.targetLvl = 0; });
    map.settingsWindow->showWindow();
    map.giftWindow->showWindow();
    map.timersWindow->showWindow();
    map.showUnlockLvlWindow(3, &flag(3));
    using W = std::vector<std::string>;
    // The list is not in the order of opening: unlock was shown last but is listed first. The back
    // key goes by the order of opening, in reverse: unlock, bestTimes, gift, settings.
    EXPECT_EQ(windows(), (W{"unlock", "settings", "gift", "bestTimes"}));
    press(back);  // the last one up is drawn on top: it goes first
    EXPECT_EQ(windows(), (W{"settings", "gift", "bestTimes"}));
    press(back);
    EXPECT_EQ(windows(), (W{"settings", "gift"}));
    press(back);
    EXPECT_EQ(windows(), (W{"settings"}));
    press(back);
    EXPECT_TRUE(windows().empty());
    press(back);
    // With no window left, the back key opens the exit window, and the next press closes it again.
    EXPECT_EQ(windows(), (W{"exit"}));
    press(back);
    EXPECT_TRUE(windows().empty());
    // The message box takes the back key itself, before anything under it.
    map.settingsWindow->showWindow();
    MessageBox::Instance->showMessage("a", "b", true);
    press(back);
    // One press removed the message only; the settings window beneath it must not go with it.
    EXPECT_EQ(windows(), (W{"settings"}));
}

TEST_F(WorldMapTest, BackKeyDuringALoadChangesNothing) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 1; r.targetLvl = 0; r.activeLvl = 0; });
    seconds(0.5f);
    map.buttonPlay();
    // On an idle map this press would open the exit window, so the empty list below shows that it
    // was ignored during the load.
    press(back);
    map.buttonPlay();  // a second press while the cover is up
    EXPECT_TRUE(windows().empty());
    seconds(1.5f);
    EXPECT_EQ(scene(), "level_00");
    EXPECT_EQ(record().actualPlayingLvl, 0);
}

TEST_F(WorldMapTest, AWindowOpenedWhileItAnimatesOutStaysOpen) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 2; r.targetLvl = 0; });
    map.settingsWindow->showWindow();
    map.settingsWindow->exitWindow();
    // The closing animation is still running at this point. The full second after the window is
    // shown again gives the end of that animation time to hide it by mistake.
    seconds(0.4f);
    map.settingsWindow->showWindow();
    seconds(1);
    EXPECT_TRUE(map.settingsWindow->isShown());
    EXPECT_EQ(windows(), std::vector<std::string>{"settings"});
}

TEST_F(WorldMapTest, TwoPressesInOneFrameOpenOneWindowOrLeaveTheMap) {
    // Target and active level are both 5, so the bunny already stands where Play starts and
    // level_05 can load without a walk.
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 6; r.targetLvl = 5; r.activeLvl = 5; r.unlockedLocks[1] = 1; r.gameRateCancel = 1; });
    seconds(1);
    // Looks the button up by its object name in the current world. The result of find is used
    // unchecked, so the name must exist in the scene.
    auto hud = [&](const char* name) { return eng::World::current().find(name)->getComponent<eng::Button>(); };
    // Two HUD buttons in one frame (two fingers, or Enter and a tap): the first opens its window.
    hud("Button_Gift")->click();
    // No step runs between these calls, so they all fall into the same frame as the first click.
    hud("Button_Settings")->click();
    map.buttonBack();
    EXPECT_EQ(windows(), std::vector<std::string>{"gift"});
    press(back);
    seconds(1);
    EXPECT_TRUE(windows().empty());
    // Play and a window in one frame: the level starts and nothing opens over the cover.
    map.buttonPlay();
    hud("Button_Timers")->click();
    map.buttonBack();
    EXPECT_TRUE(windows().empty());
    seconds(1.6f);
    EXPECT_EQ(scene(), "level_05");
}

TEST_F(WorldMapTest, KeysMoveTheTargetAndConfirmPlays) {
    // Levels 0 to 2 are won and lock 1 is still closed, so the target can go no further than 2
    // although level 3 is next.
    openMap([](SavingScript& r) { r.completedLvls = 3; r.targetLvl = 0; r.activeLvl = 0; });
    press(right);
    EXPECT_EQ(record().targetLvl, 1);
    press(right);
    press(right);
    press(right);  // level 3 is in world 1, still locked: the target stays on 2, the lock has the focus
    EXPECT_EQ(record().targetLvl, 2);
    EXPECT_EQ(report()["map"]["stop"], "lock 1");
    press(right);  // nothing lies past the lock
    EXPECT_EQ(report()["map"]["stop"], "lock 1");
    press(left);  // back onto the target
    EXPECT_EQ(report()["map"]["stop"], "");
    EXPECT_EQ(record().targetLvl, 2);
    press(left);
    EXPECT_EQ(record().targetLvl, 1);
    // The walk to flag 1 has to finish before confirm is pressed.
    seconds(4);
    EXPECT_EQ(record().activeLvl, 1);
    press(confirm);
    EXPECT_TRUE(LoadingScreen::Instance->isLoading());
    EXPECT_EQ(record().actualPlayingLvl, 1);
}

TEST_F(WorldMapTest, TheFocusFrameSitsRoundWhatEnterPresses) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 3; r.targetLvl = 1; r.activeLvl = 1; r.bezierProgress = 0.02f; });
    seconds(1);
    auto* marker = eng::World::current().find("FocusMarker");
    ASSERT_NE(marker, nullptr);
    // The frame must be showing and lie outside the button on all four sides, yet be less than 60
    // wider. For a button 200 wide that means under 260, so a frame round something much larger
    // does not pass.
    auto framed = [&](eng::Button* b) {
        const eng::Rect m = marker->getComponent<eng::RectTransform>()->screenRect();
        const eng::Rect r = b->gameObject().getComponent<eng::RectTransform>()->screenRect();
        return marker->getComponent<FocusMarker>()->showing() && m.minX < r.minX && m.maxX > r.maxX &&
               m.minY < r.minY && m.maxY > r.maxY && m.size().x < r.size().x + 60;
    };
    eng::Button* play = map.playButton->getComponent<eng::Button>();
    EXPECT_TRUE(framed(play));
    press(back);  // the exit window: the frame moves to its first button, then along it
    ASSERT_EQ(windows(), std::vector<std::string>{"exit"});
    EXPECT_TRUE(framed(map.exitWindow->focusButtons[0]));
    press(right);
    EXPECT_TRUE(framed(map.exitWindow->focusButtons[1]));
    press(back);
    EXPECT_TRUE(framed(play));
}

TEST_F(WorldMapTest, ARecordWithShortOrLongListsStillGivesEveryFlagAState) {
    openMap([](SavingScript& r) {
        // The map has 52 flags and 7 locks. Here the stars cover 3 levels, the locks 1 entry and
        // the prices 2, while the best times run to 60, past the last flag.
        r.completedLvls = 4;
        r.starsCollected.assign(3, 2);
        r.unlockedLocks.assign(1, 1);
        r.bestTimes.assign(60, 12.5f);
        r.starsToUnlockMap.resize(2);
    });
    const auto m = report()["map"];
    EXPECT_EQ(m["flags"].size(), 52u);
    EXPECT_EQ(m["stars"].size(), 52u);
    EXPECT_EQ(m["locks"].size(), 7u);
    WorldMap::Instance->locks[6]->unlockLock();  // its price is missing: it reads as 0
    // Nothing is checked after this: the window with the overlong list of times, a key press and
    // two seconds of play only have to run through.
    WorldMap::Instance->timersWindow->showWindow();
    press(right);
    seconds(2);
}

TEST_F(WorldMapTest, ChickIconsFlyToTheHomeButtonAndFillTheQueue) {
    openMap([](SavingScript& r) { r.completedLvls = 6; r.targetLvl = 5; r.chicksFromLastLvl = 25; });
    seconds(1.2f);
    // Of the 25 chicks 20 get an icon, and 25 - 20 = 5 stay in chicksFromLastLvl.
    EXPECT_EQ(report()["map"]["chickIcons"], 20);
    seconds(6);
    EXPECT_EQ(record().chicksInQueue, 20);
    EXPECT_EQ(record().chicksFromLastLvl, 5);  // the rest fly on a later visit
    EXPECT_EQ(report()["map"]["chickIcons"], 0);
}

namespace {
// A copy of the world map with one change, in the test's folder.
std::filesystem::path mapWith(const std::filesystem::path& dir, const std::function<void(nlohmann::json&)>& change) {
    std::ifstream in(CT_SOURCE_DIR "/assets/scenes/map/world_map.tmj");
    nlohmann::json m = nlohmann::json::parse(in);
    // Tileset paths in a map are relative to the map's own folder. The copy lies elsewhere, so
    // they are made absolute before it is written.
    for (auto& ts : m["tilesets"]) ts["source"] = std::string(CT_SOURCE_DIR "/assets/scenes/map/") + ts["source"].get<std::string>();
    change(m);
    const auto path = dir / "world_map.tmj";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a caller opens it.
    std::ofstream(path) << m.dump();
    return path;
}
// Returns a reference into m, so m has to outlive it. An unknown name throws, so a renamed map
// object stops the test instead of leaving the map unchanged.
nlohmann::json& object(nlohmann::json& m, const std::string& name) {
    for (auto& l : m["layers"])
        if (l.contains("objects"))
            for (auto& o : l["objects"])
                if (o["name"] == name) return o;
    throw std::runtime_error("no object " + name);
}
// Changes a property that is already there and adds none; with an unknown name the map stays as it
// was.
void setProp(nlohmann::json& o, const std::string& name, int value) {
    for (auto& p : o["properties"])
        if (p["name"] == name) p["value"] = value;
}
}  // namespace

TEST_F(WorldMapTest, BadMapContentIsAContentError) {
    // Each case breaks one rule in an otherwise good map, and message is the part of the error
    // text that identifies that rule. Swapping flags 4 and 5 is reported by the first number out
    // of place, 5; lock index 7 is the first above the range; flag 3 belongs to world 1, not 0.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* message;
    } cases[] = {
        {"two flags swapped", [](nlohmann::json& m) { setProp(object(m, "Flag_04"), "lvlNumber", 5);
                                                     setProp(object(m, "Flag_05"), "lvlNumber", 4); }, "lvlNumber 5"},
        {"a lock outside 0-6", [](nlohmann::json& m) { setProp(object(m, "Lock_3"), "idx", 7); }, "outside 0-6"},
        {"a flag in the wrong world", [](nlohmann::json& m) { setProp(object(m, "Flag_03"), "worldNumber", 0); }, "world 1"},
    };
    for (const Case& c : cases) {
        const auto path = mapWith(m_dir, c.change);
        load(1);
        try {
            buildWorldMapScene(path);
            // This failure does not end the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const eng::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            // The error text has to fit on one line.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

TEST_F(WorldMapTest, AMissingTermIsAContentErrorWhenTheMapIsBuilt) {
    const auto table = m_dir / "terms.tsv";
    std::ifstream in(CT_SOURCE_DIR "/assets/text/terms.tsv");
    std::ofstream out(table);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("lock_cant_desc\t", 0) != 0) out << line << '\n';
    // The file must be closed first, or lines still in the buffer would be missing when the table
    // is loaded.
    out.close();
    ASSERT_TRUE(eng::Localization::load(table));
    load(1);
    try {
        // The map itself is the unchanged one, so the removed term is the only thing that differs.
        buildWorldMapScene("scenes/map/world_map.tmj");
        ADD_FAILURE() << "no error";
    } catch (const eng::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("lock_cant_desc"), std::string::npos) << e.what();
    }
    // The text table is shared beyond this test, so the default one is put back for whatever runs
    // next.
    eng::Localization::loadDefault();
}
