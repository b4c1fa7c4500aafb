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

class VictoryTest : public LevelUiFixture {
protected:
    // Wins the level after `runSeconds` on the timer with the HUD's counts.
    void win(float runSeconds, int stars = 3, int carrotPickUps = 0, int chicks = 0, int coins = 0) {
        timer->timer = runSeconds;
        timer->timerFormatted = TimeCounter::Format(runSeconds);
        for (int i = 0; i < stars; ++i) hud->AddStar();
        for (int i = 0; i < carrotPickUps; ++i) hud->AddCarrot();
        for (int i = 0; i < chicks; ++i) hud->AddChick();
        for (int i = 0; i < coins; ++i) hud->AddCoin();
        ui->VictoryPanelStatus(true);
        victory = VictoryWindow::Instance;
    }
    // The same window shown again for another run of the level.
    void winAgain(float runSeconds) {
        timer->timer = runSeconds;
        timer->timerFormatted = TimeCounter::Format(runSeconds);
        victory->SetWindow(3, 0, 0, 0);
    }
    bool badge() const { return victory->timer_best_badge->activeSelf(); }

    VictoryWindow* victory = nullptr;
};

TEST_F(VictoryTest, BestTimeFirstFasterAndSlower) {
    buildLevel(4);
    win(42.5f);
    EXPECT_TRUE(ui->visible_victoryPanel);
    EXPECT_FLOAT_EQ(record->best_Times[4], 42.5f);
    EXPECT_EQ(record->newBestScore, 4);
    EXPECT_TRUE(badge());
    EXPECT_EQ(victory->text_timer->text(), TimeCounter::Format(42.5f));
    EXPECT_EQ(victory->text_timer_best->text(), TimeCounter::Format(42.5f));

    record->newBestScore = -1;
    winAgain(40);
    EXPECT_FLOAT_EQ(record->best_Times[4], 40);
    EXPECT_EQ(record->newBestScore, -1);  // only a first time marks the level
    EXPECT_TRUE(badge());

    winAgain(45);
    EXPECT_FLOAT_EQ(record->best_Times[4], 40);
    EXPECT_FALSE(badge());
    EXPECT_EQ(victory->text_timer->text(), TimeCounter::Format(45));
    EXPECT_EQ(victory->text_timer_best->text(), TimeCounter::Format(40));
    EXPECT_EQ(scores, (std::vector<std::pair<int, int64_t>>{{4, 42500}, {4, 40000}}));
}

TEST_F(VictoryTest, StarsFillLeftRightMiddleSixTenthsOfASecondApart) {
    buildLevel(4);
    seconds(3);  // the HUD's own fills are done
    win(30, 2);
    auto empty = [](eng::Animator* a) { return a->currentStateName().find("empty") != std::string::npos; };
    seconds(0.55);
    EXPECT_TRUE(empty(victory->star_l_anim));
    seconds(0.1);
    EXPECT_FALSE(empty(victory->star_l_anim));
    EXPECT_TRUE(empty(victory->star_r_anim));
    seconds(0.6);
    EXPECT_FALSE(empty(victory->star_r_anim));
    seconds(1);
    EXPECT_TRUE(empty(victory->star_m_anim));  // two stars: the middle one stays empty
    EXPECT_EQ(victory->text_carrots->text(), "+0<sprite=2>");
}

TEST_F(VictoryTest, HomeRecordsStarsCompletionAndChicksAndSavesThem) {
    buildLevel(4);
    record->starsCollected[4] = 1;
    record->completedLvls = 2;
    record->chicksFromLastLvl = 1;
    record->x2ADUsed = 1;
    win(30, 2, 3, 2, 5);
    EXPECT_EQ(victory->text_chicks->text(), "+2<sprite=1>");
    EXPECT_EQ(victory->text_coins->text(), "+5<sprite=0>");
    victory->Home();
    victory->NextLevel();  // one way out
    EXPECT_EQ(loads, std::vector<int>{2});
    EXPECT_EQ(record->starsCollected[4], 2);
    EXPECT_EQ(record->completedLvls, 5);
    EXPECT_EQ(record->chicksFromLastLvl, 3);
    EXPECT_EQ(record->x2ADUsed, 0);
    EXPECT_TRUE(record->openMapAfterVictory);
    EXPECT_FALSE(record->openMapFromIdle);
    // What the save file now holds, read by a record of a new run.
    world.reset();
    SaveSystem::reset();
    SaveSystem::Initialize("Profile.bin");
    world = std::make_unique<eng::World>();
    auto& next = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
    world->step();
    next.LoadAllData();
    EXPECT_EQ(next.starsCollected[4], 2);
    EXPECT_EQ(next.completedLvls, 5);
    EXPECT_FLOAT_EQ(next.best_Times[4], 30);
    EXPECT_EQ(next.chicksFromLastLvl, 3);
}

TEST_F(VictoryTest, AReplayOfAnEarlierLevelKeepsTheBestStarsAndCompletion) {
    buildLevel(1);
    record->starsCollected[1] = 3;
    record->completedLvls = 6;
    win(30, 2);
    victory->NextLevel();
    EXPECT_EQ(record->starsCollected[1], 3);
    EXPECT_EQ(record->completedLvls, 6);
}

TEST_F(VictoryTest, NextLevelSavesTheLevelJustWonThenMovesOn) {
    buildLevel(4);
    win(30);
    victory->NextLevel();
    EXPECT_EQ(loads, std::vector<int>{8});  // level 5
    EXPECT_EQ(record->actualPlayingLvl, 5);
    EXPECT_EQ(record->targetLvl, 5);
    EXPECT_FALSE(record->openMapAfterVictory);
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
        r.unlockedLocks = {1, 0, 0, 0, 0, 0, 0};
        if (c.lock >= 0) r.unlockedLocks[size_t(c.lock)] = 1;
        EXPECT_EQ(VictoryWindow::GoesToMap(c.level, r), c.map) << c.level;
    }
}

TEST_F(VictoryTest, WinningLevel9WithItsLockClosedReturnsToTheMap) {
    buildLevel(9);
    record->unlockedLocks[2] = 0;
    win(30);
    victory->NextLevel();
    EXPECT_EQ(loads, std::vector<int>{2});
    EXPECT_EQ(record->actualPlayingLvl, 9);
    EXPECT_EQ(record->completedLvls, 10);
}

TEST_F(VictoryTest, TheRatingPanelComesBeforeLevelOneUntilTheGameIsRated) {
    buildLevel(0);
    tap();
    win(20);
    victory->NextLevel();
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(victory->ratePanelShown());
    EXPECT_TRUE(victory->cg_panel_rate->interactable);
    seconds(0.4);
    EXPECT_EQ(victory->cg_panel_rate->alpha, 1);
    EXPECT_EQ(eng::Report::make()["panels"], nlohmann::json::array({"victory", "rate"}));
    victory->ExitRateWindow();
    EXPECT_EQ(loads, std::vector<int>{4});
    EXPECT_EQ(record->gameRateCancel, 1);
    EXPECT_EQ(record->gameRated, 0);
    EXPECT_EQ(record->actualPlayingLvl, 1);

    // Not rated: the next win of level 0 asks again; rating then goes on for good.
    record->actualPlayingLvl = record->targetLvl = 0;
    victory->SetWindow(3, 0, 0, 0);
    victory->NextLevel();
    EXPECT_TRUE(victory->ratePanelShown());
    space();  // the jump key answers nothing
    EXPECT_TRUE(victory->ratePanelShown());
    EXPECT_EQ(loads, std::vector<int>{4});
    input.vertical = 1;  // from "later" round to "rate"
    step();
    input.vertical = 0;
    enter();
    EXPECT_EQ(record->gameRated, 1);
    EXPECT_EQ(loads, (std::vector<int>{4, 4}));
    record->actualPlayingLvl = record->targetLvl = 0;
    victory->SetWindow(3, 0, 0, 0);
    victory->NextLevel();
    EXPECT_EQ(loads, (std::vector<int>{4, 4, 4}));
}

TEST_F(VictoryTest, DoublingCreditsTheCarrotsOnceMoreAndDisablesTheButton) {
    bool videoReady = true;
    std::vector<std::string> videos;
    LevelUiHooks::IsAnyRewardedLoaded = [&] { return videoReady; };
    LevelUiHooks::ShowRewardedVideo = [&](const std::string& placement) { videos.push_back(placement); };
    buildLevel(4);
    record->carrots = 0;
    win(30, 3, 3);  // 6 carrots
    seconds(0.6);
    EXPECT_TRUE(victory->x2ADButton->interactable);
    victory->x2ADButton->click();
    EXPECT_EQ(videos, std::vector<std::string>{"rewarded_double_carrots"});
    victory->UpdateWindowX2Carrots();  // the reward is claimed
    EXPECT_EQ(record->carrots, 12);
    EXPECT_EQ(victory->carrotsCollected, 12);
    EXPECT_EQ(victory->text_carrots->text(), "<color=#FFCE3B>+12</color><sprite=2>");
    seconds(0.6);
    EXPECT_FALSE(victory->x2ADButton->interactable);
    // Without a video to show the button stays off.
    record->x2ADUsed = 0;
    videoReady = false;
    seconds(0.6);
    EXPECT_FALSE(victory->x2ADButton->interactable);
}

TEST_F(VictoryTest, ReplayingFromTheWindowRecordsNeitherStarsNorChicksButKeepsTheBestTime) {
    buildLevel(4);
    record->chicksFromLastLvl = 0;
    win(30, 3, 0, 3);
    victory->Restart();
    EXPECT_EQ(loads, std::vector<int>{7});
    EXPECT_EQ(record->chicksFromLastLvl, 0);
    EXPECT_EQ(record->starsCollected[4], 0);
    EXPECT_TRUE(record->interstitialRequested);
    EXPECT_FLOAT_EQ(record->best_Times[4], 30);
}

TEST_F(VictoryTest, ClosedOrSentToTheBackgroundOnTheWindowTheWinIsKeptAndCountedOnce) {
    enum class Away { Quit, Background, BackgroundThenHome, BackgroundThenNext };
    for (Away away : {Away::Quit, Away::Background, Away::BackgroundThenHome, Away::BackgroundThenNext}) {
        SCOPED_TRACE(int(away));
        TearDown();
        SetUp();
        LevelUiHooks::IsAnyRewardedLoaded = [] { return true; };
        buildLevel(4);
        record->completedLvls = 4;
        record->chicksFromLastLvl = 1;
        win(30, 2, 3, 2);
        seconds(0.6);
        victory->UpdateWindowX2Carrots();  // doubled before leaving
        if (away == Away::Quit) {
            world->quitApp();
        } else {
            world->pauseApp();
            world->resumeApp();
        }
        EXPECT_EQ(savedInt("A9"), 5);
        EXPECT_EQ(savedInt("A6_4"), 2);
        EXPECT_EQ(savedInt("A11"), 3);
        if (away == Away::Quit) continue;
        // Back in the game the window is still up, its doubling still used.
        seconds(0.6);
        EXPECT_FALSE(victory->x2ADButton->interactable);
        EXPECT_EQ(record->x2ADUsed, 1);
        if (away == Away::BackgroundThenHome) victory->Home();
        if (away == Away::BackgroundThenNext) victory->NextLevel();
        world->pauseApp();  // and a second time away changes nothing more
        EXPECT_EQ(record->chicksFromLastLvl, 3);
        EXPECT_EQ(savedInt("A11"), 3);
        EXPECT_EQ(record->completedLvls, 5);
    }
}

TEST_F(VictoryTest, AwayBeforeTheWindowOrAfterRestartRecordsNoWin) {
    buildLevel(4);
    record->chicksFromLastLvl = 0;
    hud->AddChick();
    world->pauseApp();  // the level still running
    world->resumeApp();
    EXPECT_EQ(savedInt("A9"), 0);
    win(30, 3, 0, 1);
    victory->Restart();
    world->quitApp();  // under the loading cover of the replay
    EXPECT_EQ(savedInt("A9"), 0);
    EXPECT_EQ(savedInt("A11"), 0);
    EXPECT_EQ(savedInt("A6_4"), 0);
}

}  // namespace
