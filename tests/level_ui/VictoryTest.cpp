// The victory window: stars, best times, the doubling, the ways out with what
// they record, the lock table and the rating panel before level 1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelUiFixture.h"
#include "engine/Report.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level_ui/VictoryWindow.h"

namespace {

// Drives a won level through the victory window and checks what reaches the record, the save file,
// the scene loads and the score posts. Each test builds a level, lets win() fill the timer and HUD
// counts and raise the window, then leaves by one of its exits or sends the app away. The world
// steps only when a test asks, so waits are exact frame counts at 60 per second. Loads are merely
// recorded, which keeps the window alive after an exit; the expected scene is the level number
// plus 3, or 2 for the map.
class VictoryTest : public LevelUiFixture {
protected:
    // Wins the level after `runSeconds` on the timer with the HUD's counts.
    void win(float runSeconds, int stars = 3, int carrotPickUps = 0, int chicks = 0, int coins = 0) {
        // The timer was never started, so the value written here stays put while the world steps.
        // Its text is normally formatted by the timer itself, so both fields are set together to
        // keep them in agreement.
        m_timer->timer = runSeconds;
        m_timer->timerFormatted = TimeCounter::format(runSeconds);
        for (int i = 0; i < stars; ++i) m_hud->addStar();
        // Each carrot pick-up counts as two, so carrotPickUps = 3 puts 6 carrots on the HUD.
        for (int i = 0; i < carrotPickUps; ++i) m_hud->addCarrot();
        for (int i = 0; i < chicks; ++i) m_hud->addChick();
        for (int i = 0; i < coins; ++i) m_hud->addCoin();
        m_ui->victoryPanelStatus(true);
        m_victory = VictoryWindow::Instance;
    }
    // The same window shown again for another run of the level.
    void winAgain(float runSeconds) {
        // Needs an earlier win(), which sets m_victory. The HUD is bypassed: the window is given 3
        // stars and zero for the other counts directly.
        m_timer->timer = runSeconds;
        m_timer->timerFormatted = TimeCounter::format(runSeconds);
        m_victory->setWindow(3, 0, 0, 0);
    }
    bool badge() const { return m_victory->timerBestBadge->activeSelf(); }

    // Null until win() has raised the window, and stale once the world is torn down.
    VictoryWindow* m_victory = nullptr;
};

TEST_F(VictoryTest, BestTimeFirstFasterAndSlower) {
    buildLevel(4);
    win(42.5f);
    EXPECT_TRUE(m_ui->visibleVictoryPanel);
    EXPECT_FLOAT_EQ(m_record->bestTimes[4], 42.5f);
    EXPECT_EQ(m_record->newBestScore, 4);
    EXPECT_TRUE(badge());
    EXPECT_EQ(m_victory->textTimer->text(), TimeCounter::format(42.5f));
    EXPECT_EQ(m_victory->textTimerBest->text(), TimeCounter::format(42.5f));

    // Cleared so that a second mark would show; the faster run at 40 s must leave it at -1.
    m_record->newBestScore = -1;
    winAgain(40);
    EXPECT_FLOAT_EQ(m_record->bestTimes[4], 40);
    EXPECT_EQ(m_record->newBestScore, -1);  // only a first time marks the level
    EXPECT_TRUE(badge());

    winAgain(45);
    EXPECT_FLOAT_EQ(m_record->bestTimes[4], 40);
    EXPECT_FALSE(badge());
    EXPECT_EQ(m_victory->textTimer->text(), TimeCounter::format(45));
    EXPECT_EQ(m_victory->textTimerBest->text(), TimeCounter::format(40));
    // Posts are in milliseconds, and only a first or faster time is posted: 42.5 s and 40 s are,
    // 45 s is not.
    EXPECT_EQ(m_scores, (std::vector<std::pair<int, int64_t>>{{4, 42500}, {4, 40000}}));
}

TEST_F(VictoryTest, StarsFillLeftRightMiddleSixTenthsOfASecondApart) {
    buildLevel(4);
    seconds(3);  // the HUD's own fills are done
    win(30, 2);
    auto empty = [](eng::Animator* a) { return a->currentStateName().find("empty") != std::string::npos; };
    // The fills fall at 0.6 s and 1.2 s. The checks come at 0.55, 0.65 and 1.25 s, then at 2.25 s,
    // well past the 1.8 s at which a third star would have filled.
    seconds(0.55);
    EXPECT_TRUE(empty(m_victory->starLAnim));
    seconds(0.1);
    EXPECT_FALSE(empty(m_victory->starLAnim));
    EXPECT_TRUE(empty(m_victory->starRAnim));
    seconds(0.6);
    EXPECT_FALSE(empty(m_victory->starRAnim));
    seconds(1);
    EXPECT_TRUE(empty(m_victory->starMAnim));  // two stars: the middle one stays empty
    EXPECT_EQ(m_victory->textCarrots->text(), "+0<sprite=2>");
}

TEST_F(VictoryTest, HomeRecordsStarsCompletionAndChicksAndSavesThem) {
    buildLevel(4);
    m_record->starsCollected[4] = 1;
    m_record->completedLvls = 2;
    m_record->chicksFromLastLvl = 1;
    m_record->x2ADUsed = 1;
    // Stars rise from 1 to the better 2, completion from 2 to level + 1 = 5, and chicks add up as
    // 1 + 2 = 3.
    win(30, 2, 3, 2, 5);
    EXPECT_EQ(m_victory->textChicks->text(), "+2<sprite=1>");
    EXPECT_EQ(m_victory->textCoins->text(), "+5<sprite=0>");
    m_victory->home();
    m_victory->nextLevel();  // one way out
    EXPECT_EQ(m_loads, std::vector<int>{2});
    EXPECT_EQ(m_record->starsCollected[4], 2);
    EXPECT_EQ(m_record->completedLvls, 5);
    EXPECT_EQ(m_record->chicksFromLastLvl, 3);
    EXPECT_EQ(m_record->x2ADUsed, 0);
    EXPECT_TRUE(m_record->openMapAfterVictory);
    EXPECT_FALSE(m_record->openMapFromIdle);
    // What the save file now holds, read by a record of a new run.
    m_world.reset();
    // The store is dropped and reopened so the values must come from disk. The old record, HUD and
    // window went with their world, so only the new record may be used from here on.
    SaveSystem::reset();
    SaveSystem::initialize("Profile.bin");
    m_world = std::make_unique<eng::World>();
    auto& next = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
    m_world->step();
    next.loadAllData();
    EXPECT_EQ(next.starsCollected[4], 2);
    EXPECT_EQ(next.completedLvls, 5);
    EXPECT_FLOAT_EQ(next.bestTimes[4], 30);
    EXPECT_EQ(next.chicksFromLastLvl, 3);
}

TEST_F(VictoryTest, AReplayOfAnEarlierLevelKeepsTheBestStarsAndCompletion) {
    buildLevel(1);
    m_record->starsCollected[1] = 3;
    m_record->completedLvls = 6;
    // Taken alone, this win would give 2 stars and completion 2; both are below what the record
    // holds, so neither is written over it.
    win(30, 2);
    m_victory->nextLevel();
    EXPECT_EQ(m_record->starsCollected[1], 3);
    EXPECT_EQ(m_record->completedLvls, 6);
}

TEST_F(VictoryTest, NextLevelSavesTheLevelJustWonThenMovesOn) {
    buildLevel(4);
    win(30);
    m_victory->nextLevel();
    EXPECT_EQ(m_loads, std::vector<int>{8});  // level 5
    EXPECT_EQ(m_record->actualPlayingLvl, 5);
    EXPECT_EQ(m_record->targetLvl, 5);
    EXPECT_FALSE(m_record->openMapAfterVictory);
    // The save happens before the record moves on: memory already says 5 while the file says 4.
    // savedInt reopens the store, so it sees only what was written out.
    EXPECT_EQ(savedInt("A7"), 4);  // the saved target is still the level just won
    EXPECT_EQ(savedInt("A9"), 5);  // and it is completed
}

TEST_F(VictoryTest, WorldEndsWithAClosedLockGoToTheMap) {
    SavingScript r;
    r.unlockedLocks = {1, 0, 0, 0, 0, 0, 0};
    struct Case {
        int level;
        int lock;  // opened before asking, -1 for none
        bool map;
    } cases[] = {{2, -1, true}, {2, 1, false}, {9, -1, true}, {9, 2, false}, {16, -1, true}, {24, -1, true},
                 {32, -1, true}, {41, -1, true}, {41, 6, false}, {51, -1, true}, {0, -1, false}, {10, -1, false}};
    for (const Case& c : cases) {
        // Reset for each case, so a lock opened for one level can't decide the next. Level 9, for
        // example, goes to the map with lock 2 closed and straight on with it open.
        r.unlockedLocks = {1, 0, 0, 0, 0, 0, 0};
        if (c.lock >= 0) r.unlockedLocks[size_t(c.lock)] = 1;
        EXPECT_EQ(VictoryWindow::goesToMap(c.level, r), c.map) << c.level;
    }
}

TEST_F(VictoryTest, WinningLevel9WithItsLockClosedReturnsToTheMap) {
    buildLevel(9);
    m_record->unlockedLocks[2] = 0;
    win(30);
    m_victory->nextLevel();
    EXPECT_EQ(m_loads, std::vector<int>{2});
    // Going to the map leaves the playing level at 9, yet the win still counts: completion becomes
    // 9 + 1 = 10.
    EXPECT_EQ(m_record->actualPlayingLvl, 9);
    EXPECT_EQ(m_record->completedLvls, 10);
}

TEST_F(VictoryTest, TheRatingPanelComesBeforeLevelOneUntilTheGameIsRated) {
    buildLevel(0);
    tap();
    win(20);
    m_victory->nextLevel();
    EXPECT_TRUE(m_loads.empty());
    EXPECT_TRUE(m_victory->ratePanelShown());
    EXPECT_TRUE(m_victory->cgPanelRate->interactable);
    seconds(0.4);
    EXPECT_EQ(m_victory->cgPanelRate->alpha, 1);
    EXPECT_EQ(eng::Report::make()["panels"], nlohmann::json::array({"victory", "rate"}));
    m_victory->exitRateWindow();
    EXPECT_EQ(m_loads, std::vector<int>{4});
    // Declining is noted separately from rating, and it doesn't stop the panel from returning
    // after the next win of level 0.
    EXPECT_EQ(m_record->gameRateCancel, 1);
    EXPECT_EQ(m_record->gameRated, 0);
    EXPECT_EQ(m_record->actualPlayingLvl, 1);

    // Not rated: the next win of level 0 asks again; rating then goes on for good.
    m_record->actualPlayingLvl = m_record->targetLvl = 0;
    // Showing the window again makes its exits usable once more; after one exit, further ones are
    // ignored.
    m_victory->setWindow(3, 0, 0, 0);
    m_victory->nextLevel();
    EXPECT_TRUE(m_victory->ratePanelShown());
    space();  // the jump key answers nothing
    EXPECT_TRUE(m_victory->ratePanelShown());
    EXPECT_EQ(m_loads, std::vector<int>{4});
    m_input.horizontal = -1;  // from "later" left to "rate", beside it
    step();
    // The direction is held for a single frame, so the selection moves one button before enter()
    // presses it.
    m_input.horizontal = 0;
    enter();
    EXPECT_EQ(m_record->gameRated, 1);
    EXPECT_EQ(m_loads, (std::vector<int>{4, 4}));
    m_record->actualPlayingLvl = m_record->targetLvl = 0;
    m_victory->setWindow(3, 0, 0, 0);
    m_victory->nextLevel();
    EXPECT_EQ(m_loads, (std::vector<int>{4, 4, 4}));
}

TEST_F(VictoryTest, DoublingCreditsTheCarrotsOnceMoreAndDisablesTheButton) {
    bool videoReady = true;
    std::vector<std::string> videos;
    // The hook reads videoReady at each call, so changing the variable later changes the answer
    // the window gets.
    LevelUiHooks::IsAnyRewardedLoaded = [&] { return videoReady; };
    LevelUiHooks::ShowRewardedVideo = [&](const std::string& placement) { videos.push_back(placement); };
    buildLevel(4);
    m_record->carrots = 0;
    win(30, 3, 3);  // 6 carrots
    // The button's state is refreshed with a delay, so each check of it waits 0.6 s first.
    seconds(0.6);
    EXPECT_TRUE(m_victory->x2ADButton->interactable);
    // The click only requests the video. The carrots are credited by updateWindowX2Carrots: 6 from
    // the run plus 6 more make 12.
    m_victory->x2ADButton->click();
    EXPECT_EQ(videos, std::vector<std::string>{"rewarded_double_carrots"});
    m_victory->updateWindowX2Carrots();  // the reward is claimed
    EXPECT_EQ(m_record->carrots, 12);
    EXPECT_EQ(m_victory->carrotsCollected, 12);
    EXPECT_EQ(m_victory->textCarrots->text(), "<color=#FFCE3B>+12</color><sprite=2>");
    seconds(0.6);
    EXPECT_FALSE(m_victory->x2ADButton->interactable);
    // Without a video to show the button stays off.
    m_record->x2ADUsed = 0;
    videoReady = false;
    seconds(0.6);
    EXPECT_FALSE(m_victory->x2ADButton->interactable);
}

TEST_F(VictoryTest, ReplayingFromTheWindowRecordsNeitherStarsNorChicksButKeepsTheBestTime) {
    buildLevel(4);
    m_record->chicksFromLastLvl = 0;
    win(30, 3, 0, 3);
    m_victory->restart();
    EXPECT_EQ(m_loads, std::vector<int>{7});
    // The three chicks and three stars of this run are given up by the restart. The best time
    // survives because it is recorded when the window opens, before an exit is chosen.
    EXPECT_EQ(m_record->chicksFromLastLvl, 0);
    EXPECT_EQ(m_record->starsCollected[4], 0);
    EXPECT_TRUE(m_record->interstitialRequested);
    EXPECT_FLOAT_EQ(m_record->bestTimes[4], 30);
}

TEST_F(VictoryTest, ClosedOrSentToTheBackgroundOnTheWindowTheWinIsKeptAndCountedOnce) {
    enum class Away { Quit, Background, BackgroundThenHome, BackgroundThenNext };
    for (Away away : {Away::Quit, Away::Background, Away::BackgroundThenHome, Away::BackgroundThenNext}) {
        SCOPED_TRACE(int(away));
        // Each pass needs a fresh save folder and world. The first TearDown ends the set-up gtest
        // made, and gtest tears down the last pass. Hooks are set after SetUp because TearDown
        // clears them.
        TearDown();
        SetUp();
        LevelUiHooks::IsAnyRewardedLoaded = [] { return true; };
        buildLevel(4);
        m_record->completedLvls = 4;
        m_record->chicksFromLastLvl = 1;
        win(30, 2, 3, 2);
        seconds(0.6);
        m_victory->updateWindowX2Carrots();  // doubled before leaving
        if (away == Away::Quit) {
            m_world->quitApp();
        } else {
            m_world->pauseApp();
            m_world->resumeApp();
        }
        // These keys hold the completed levels, the stars of level 4 and the chicks, here 1 + 2 =
        // 3.
        EXPECT_EQ(savedInt("A9"), 5);
        EXPECT_EQ(savedInt("A6_4"), 2);
        EXPECT_EQ(savedInt("A11"), 3);
        if (away == Away::Quit) continue;
        // Back in the game the window is still up, its doubling still used.
        seconds(0.6);
        EXPECT_FALSE(m_victory->x2ADButton->interactable);
        // Unlike leaving by home, going to the background doesn't clear this flag; otherwise the
        // same win could be doubled again.
        EXPECT_EQ(m_record->x2ADUsed, 1);
        if (away == Away::BackgroundThenHome) m_victory->home();
        if (away == Away::BackgroundThenNext) m_victory->nextLevel();
        m_world->pauseApp();  // and a second time away changes nothing more
        // Recording the win a second time would give 3 + 2 = 5 chicks, so 3 shows that the
        // background save and the later exit count it once.
        EXPECT_EQ(m_record->chicksFromLastLvl, 3);
        EXPECT_EQ(savedInt("A11"), 3);
        EXPECT_EQ(m_record->completedLvls, 5);
    }
}

TEST_F(VictoryTest, AwayBeforeTheWindowOrAfterRestartRecordsNoWin) {
    buildLevel(4);
    m_record->chicksFromLastLvl = 0;
    m_hud->addChick();
    m_world->pauseApp();  // the level still running
    m_world->resumeApp();
    // A missing key would read as -1, so 0 means the record was saved, with no level completed.
    EXPECT_EQ(savedInt("A9"), 0);
    win(30, 3, 0, 1);
    m_victory->restart();
    m_world->quitApp();  // under the loading cover of the replay
    EXPECT_EQ(savedInt("A9"), 0);
    EXPECT_EQ(savedInt("A11"), 0);
    EXPECT_EQ(savedInt("A6_4"), 0);
}

}  // namespace
