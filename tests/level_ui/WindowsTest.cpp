// The level windows: tap to start, pause and the back key, the revive offer and
// its countdown, the game-over window and the keyboard's confirm.
#include <gtest/gtest.h>

#include <tuple>

#include <nlohmann/json.hpp>

#include "LevelUiFixture.h"
#include "engine/Report.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level_ui/GameOverWindow.h"
#include "level_ui/ReviveWindow.h"

namespace {

class WindowsTest : public LevelUiFixture {
protected:
    // Level 3 with a base revive price of 10 and this purse: the run started, then a death.
    ReviveWindow* dieWithCarrots(int carrots) {
        buildLevel(3);
        m_record->revivePrice[3] = 10;
        m_record->carrots = carrots;
        tap();
        seconds(0.5);
        m_player->die();
        step();
        return ReviveWindow::Instance;
    }
};

// Goes by alpha, not by activeSelf, since a faded-out panel may still be an active object. The
// panel must have a CanvasGroup.
bool shown(eng::GameObject* panel) { return panel->getComponent<eng::CanvasGroup>()->alpha > 0; }

TEST_F(WindowsTest, TapStartsTheRunPauseStopsTimeAndResumeWaitsForTheNextTap) {
    buildLevel(3);
    EXPECT_TRUE(m_ui->visibleTapTostartPanel);
    EXPECT_TRUE(m_ui->panelTapToStart->activeSelf());
    EXPECT_FALSE(m_player->playerStart);
    seconds(1);
    EXPECT_EQ(m_player->moveX, 0);

    tap();
    EXPECT_FALSE(m_ui->visibleTapTostartPanel);
    EXPECT_EQ(m_player->moveX, 1);
    EXPECT_TRUE(m_timer->timerStarted);
    seconds(0.1);
    EXPECT_TRUE(m_player->playerStart);
    seconds(0.5);
    EXPECT_FALSE(m_ui->panelTapToStart->activeSelf());
    seconds(1);

    back();
    const float ran = m_timer->timer;
    EXPECT_TRUE(m_ui->visiblePausePanel);
    EXPECT_TRUE(m_ui->gamePaused);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(m_timer->timerStarted);
    EXPECT_EQ(m_ui->oldDir, 1);
    EXPECT_EQ(m_ui->animatorPause->currentStateName(), "Level_Window_Pause_Show");
    EXPECT_TRUE(shown(m_ui->panelPause));
    const float x = m_player->transform().position().x;
    seconds(2);
    EXPECT_EQ(m_player->transform().position().x, x);  // the world stands still
    EXPECT_EQ(m_timer->timer, ran);

    back();  // the back key resumes
    EXPECT_FALSE(m_ui->visiblePausePanel);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(m_ui->visibleTapTostartPanel);
    EXPECT_EQ(m_player->moveX, 0);
    EXPECT_FALSE(m_player->playerStart);
    seconds(1.1);
    EXPECT_FALSE(shown(m_ui->panelPause));
    EXPECT_TRUE(m_ui->panelTapToStart->activeSelf());

    tap();  // runs on in the direction held before the pause; the timer goes on from where it was
    EXPECT_EQ(m_player->moveX, 1);
    seconds(1);
    EXPECT_NEAR(m_timer->timer, ran + 1 + 1.0 / 60, 0.02);
}

TEST_F(WindowsTest, PauseOnlyWhileRunningButTheAdSlotIsAlwaysAskedFor) {
    buildLevel(3);
    m_ui->pauseButton();  // the tap-to-start panel is up
    EXPECT_FALSE(m_ui->visiblePausePanel);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(m_adSlots, std::vector<std::string>{"pause"});
    tap();
    m_ui->revivePanelStatus(true);
    m_adSlots.clear();
    back();  // not over the revive window
    EXPECT_FALSE(m_ui->visiblePausePanel);
    m_ui->revivePanelStatus(false);
    m_ui->gameOverPanelStatus(true);
    back();
    EXPECT_FALSE(m_ui->visiblePausePanel);
    EXPECT_EQ(m_adSlots, (std::vector<std::string>{"pause", "results", "pause"}));
}

TEST_F(WindowsTest, PausingRightAfterTheTapDoesNotLoseTheNextTapToStartPanel) {
    buildLevel(3);
    tap();
    m_ui->pauseButton();  // the hide of the tap panel is still pending on scaled time
    seconds(1);
    m_ui->resumeButton();
    seconds(1);
    EXPECT_TRUE(m_ui->visibleTapTostartPanel);
    EXPECT_TRUE(m_ui->panelTapToStart->activeSelf());
    EXPECT_FALSE(m_player->playerStart);
}

TEST_F(WindowsTest, HomeFromPauseSavesAndGoesToTheWorldMap) {
    buildLevel(3);
    tap();
    back();
    m_record->coins = 77;
    m_ui->homeButton();
    EXPECT_EQ(m_loads, std::vector<int>{2});
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(m_record->openMapFromIdle);
    EXPECT_TRUE(std::filesystem::exists(profile()));
}

TEST_F(WindowsTest, DeathOpensTheReviveOfferAndPaidRevivesCostOneThreeFiveTimesTheBasePrice) {
    auto* revive = dieWithCarrots(200);
    ASSERT_TRUE(m_ui->visibleRevivePanel);
    EXPECT_FALSE(m_timer->timerStarted);

    // Prices asked in turn, with a video revive between the second and third.
    struct Revive {
        bool video;
        int price;
    } revives[] = {{false, 10}, {false, 30}, {true, 50}, {false, 50}, {false, 70}};
    int carrots = 200;
    for (const Revive& r : revives) {
        if (!m_ui->visibleRevivePanel) m_ui->revivePanelStatus(true);
        EXPECT_EQ(revive->textContinuePrice->text(), std::to_string(r.price) + "<sprite=2>");
        EXPECT_EQ(revive->textCarrots->text(), std::to_string(carrots) + "<sprite=2>");
        if (r.video) {
            revive->reviveByAd();
        } else {
            revive->reviveByCarrots();
            carrots -= r.price;
        }
        EXPECT_EQ(m_record->carrots, carrots);
        EXPECT_FALSE(m_ui->visibleRevivePanel);
        EXPECT_TRUE(m_ui->spawnFromCheckpoint);
        seconds(1.5);  // respawn, then the tap-to-start panel again
        EXPECT_TRUE(m_ui->visibleTapTostartPanel);
    }
    tap();
    EXPECT_FALSE(m_ui->spawnFromCheckpoint);
    EXPECT_EQ(m_player->moveX, 1);  // the spawn point has no checkpoint: to the right
}

TEST_F(WindowsTest, TappingTheCarrotButtonAgainAsTheOfferClosesBuysNothingMore) {
    auto* revive = dieWithCarrots(12);
    ASSERT_TRUE(m_ui->visibleRevivePanel);
    tap(revive->buttonReviveCarrots);
    EXPECT_EQ(m_record->carrots, 2);
    EXPECT_FALSE(m_ui->visibleRevivePanel);
    seconds(0.2);  // the window still fades out under the finger
    tap(revive->buttonReviveCarrots);
    tap(revive->buttonReviveCarrots);
    EXPECT_EQ(m_record->carrots, 2);
    EXPECT_EQ(revive->price(), 30);
}

TEST_F(WindowsTest, TheCarrotButtonNeedsMoreCarrotsThanThePrice) {
    buildLevel(3);
    m_record->revivePrice[3] = 10;
    auto* revive = ReviveWindow::Instance;
    for (auto [carrots, usable] : {std::pair{9, false}, {10, false}, {11, true}}) {
        m_record->carrots = carrots;
        m_ui->revivePanelStatus(true);
        EXPECT_EQ(revive->buttonReviveCarrots->interactable, usable) << carrots;
        m_ui->revivePanelStatus(false);
    }
}

TEST_F(WindowsTest, TheCountdownEndsInGameOverFivePointEightSecondsAfterTheOffer) {
    buildLevel(3, 5);
    auto* revive = ReviveWindow::Instance;
    tap();
    m_ui->revivePanelStatus(true);
    int frames = 0;
    while (!m_ui->visibleGameOverPanel && frames < 1000) {
        step();
        ++frames;
        if (frames == 60) {
            EXPECT_TRUE(revive->timerActive);
            EXPECT_EQ(revive->sliderTime->maxValue, 5);
        }
    }
    EXPECT_NEAR(frames / 60.0, 5.8, 2.0 / 60);
    EXPECT_FALSE(m_ui->visibleRevivePanel);
    EXPECT_EQ(m_ui->animatorGameOver->currentStateName(), "Level_Window_GameOver_Show");
    EXPECT_EQ(m_adSlots.back(), "results");

    // Game over: the carrots and coins found stay; Restart saves and reloads the level.
    m_record->carrots = 33;
    m_ui->levelUiWindowGameOver->restart();
    EXPECT_EQ(m_loads, std::vector<int>{6});
    EXPECT_TRUE(m_record->interstitialRequested);
    EXPECT_EQ(savedInt("A1"), 33);  // the carrots
}

TEST_F(WindowsTest, AVideoReviveBeforeTheCountdownBeganKeepsTheGameOverAway) {
    buildLevel(3, 5);
    tap();
    m_ui->revivePanelStatus(true);
    seconds(0.4);
    ReviveWindow::Instance->reviveByAd();
    seconds(8);
    EXPECT_FALSE(m_ui->visibleGameOverPanel);
    EXPECT_FALSE(ReviveWindow::Instance->timerActive);
}

TEST_F(WindowsTest, GameOverWaysOutLoadTheMapAndTheVillage) {
    buildLevel(3);
    auto* over = m_ui->levelUiWindowGameOver;
    m_ui->gameOverPanelStatus(true);
    over->home();
    over->idle();  // one way out per window
    EXPECT_EQ(m_loads, std::vector<int>{2});
    EXPECT_FALSE(m_record->openMapFromIdle);
    over->setWindow();
    over->idle();
    EXPECT_EQ(m_loads, (std::vector<int>{2, 1}));
    EXPECT_FALSE(m_record->openMenuFromAnim);
}

TEST_F(WindowsTest, SpaceStartsTheRunButPressesNoWindowButtonEnterPressesTheFocusedOne) {
    buildLevel(3);
    space();
    EXPECT_EQ(m_player->moveX, 1);
    EXPECT_FALSE(m_player->playerStart);  // the key that started the run is no jump
    seconds(1);
    back();
    space();
    EXPECT_TRUE(m_ui->visiblePausePanel) << "the jump key does not resume";
    enter();  // Resume has the focus
    EXPECT_FALSE(m_ui->visiblePausePanel);
    EXPECT_TRUE(m_ui->visibleTapTostartPanel);
    enter();  // and Enter starts the run as a tap does
    EXPECT_FALSE(m_ui->visibleTapTostartPanel);
    m_ui->gameOverPanelStatus(true);
    step();
    for (int i = 0; i < 10; ++i) space();  // hammering jump
    EXPECT_TRUE(m_loads.empty());
    enter();  // Retry
    EXPECT_EQ(m_loads, std::vector<int>{6});
}

TEST_F(WindowsTest, HammeringJumpOnTheReviveOfferSpendsNothingAndEnterWaitsForTheCountdown) {
    buildLevel(3);
    m_record->revivePrice[3] = 10;
    m_record->carrots = 100;
    tap();
    m_ui->revivePanelStatus(true);
    step();
    m_input.vertical = 1;  // up to the carrot button, above the free one
    step();
    m_input.vertical = 0;
    enter();  // before the countdown runs
    EXPECT_EQ(m_record->carrots, 100);
    for (int i = 0; i < 60; ++i) space();  // still jumping as the bunny died, and on
    EXPECT_EQ(m_record->carrots, 100);
    EXPECT_TRUE(m_ui->visibleRevivePanel);
    enter();
    EXPECT_EQ(m_record->carrots, 90);
}

TEST_F(WindowsTest, AWindowTakesOnlyPressesThatBeganAfterItOpened) {
    buildLevel(3);
    m_record->revivePrice[3] = 10;
    m_record->carrots = 100;
    tap();
    seconds(1);
    // Enter held as the window opens, then let go: nothing is pressed.
    m_input.submit = true;
    back();
    seconds(1);
    m_input.submit = false;
    step();
    EXPECT_TRUE(m_ui->visiblePausePanel);
    // A tap that comes down on the frame the window opens, on its button.
    back();  // resume
    tap();
    seconds(1);
    auto* carrots = ReviveWindow::Instance->buttonReviveCarrots;
    m_input.pointer = true;
    m_input.pointerPos = carrots->gameObject().getComponent<eng::RectTransform>()->screenRect().center();
    m_world->setInputHook([this] {
        eng::Input::beginFrame(m_input);
        m_ui->revivePanelStatus(true);
    });
    step();
    m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
    seconds(1);
    m_input.pointer = false;
    step();
    EXPECT_EQ(m_record->carrots, 100) << "the tap began before the offer";
    tap(carrots);
    EXPECT_EQ(m_record->carrots, 90) << "a tap of its own pays";
}

TEST_F(WindowsTest, ReportNamesTheShownPanelsAndTheCounts) {
    buildLevel(3);
    m_hud->addCarrot();
    auto r = eng::Report::make();
    EXPECT_EQ(r["panels"], nlohmann::json::array({"tapToStart"}));
    EXPECT_EQ(r["hud"]["carrots"], 2);
    EXPECT_EQ(r["timer"], 0);
    EXPECT_EQ(r["record"]["carrots"], m_record->carrots);
    EXPECT_EQ(r["record"]["starsCollected"].size(), m_record->starsCollected.size());
    tap();
    m_ui->revivePanelStatus(true);
    EXPECT_EQ(eng::Report::make()["panels"], nlohmann::json::array({"revive"}));
}

TEST_F(WindowsTest, NarrowScreensMatchTheWidthAndShowMoreOfTheLevel) {
    buildLevel(3);
    auto& camObject = eng::GameObject::create("Main Camera");
    camObject.setTag("MainCamera");
    auto& cam = camObject.addComponent<eng::Camera>();
    cam.orthographicSize = 75;
    for (auto [w, h, match, size] : {std::tuple{1440.0f, 720.0f, 1.0f, 75.0f}, {1280, 800, 0, 102}}) {
        eng::Canvas::setScreenSize({w, h});
        m_ui->adaptCanvas();
        EXPECT_EQ(m_ui->canvasScaler->matchWidthOrHeight, match) << w << "x" << h;
        EXPECT_EQ(cam.orthographicSize, size) << w << "x" << h;
    }
    eng::Canvas::setScreenSize({1280, 720});
}

}  // namespace
