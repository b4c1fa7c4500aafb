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
        record->revivePrice[3] = 10;
        record->carrots = carrots;
        tap();
        seconds(0.5);
        player->Die();
        step();
        return ReviveWindow::Instance;
    }
};

bool shown(eng::GameObject* panel) { return panel->getComponent<eng::CanvasGroup>()->alpha > 0; }

TEST_F(WindowsTest, TapStartsTheRunPauseStopsTimeAndResumeWaitsForTheNextTap) {
    buildLevel(3);
    EXPECT_TRUE(ui->visible_tapTostartPanel);
    EXPECT_TRUE(ui->panel_tapToStart->activeSelf());
    EXPECT_FALSE(player->playerStart);
    seconds(1);
    EXPECT_EQ(player->moveX, 0);

    tap();
    EXPECT_FALSE(ui->visible_tapTostartPanel);
    EXPECT_EQ(player->moveX, 1);
    EXPECT_TRUE(timer->timerStarted);
    seconds(0.1);
    EXPECT_TRUE(player->playerStart);
    seconds(0.5);
    EXPECT_FALSE(ui->panel_tapToStart->activeSelf());
    seconds(1);

    back();
    const float ran = timer->timer;
    EXPECT_TRUE(ui->visible_pausePanel);
    EXPECT_TRUE(ui->gamePaused);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(timer->timerStarted);
    EXPECT_EQ(ui->oldDir, 1);
    EXPECT_EQ(ui->animator_pause->currentStateName(), "Level_Window_Pause_Show");
    EXPECT_TRUE(shown(ui->panel_pause));
    const float x = player->transform().position().x;
    seconds(2);
    EXPECT_EQ(player->transform().position().x, x);  // the world stands still
    EXPECT_EQ(timer->timer, ran);

    back();  // the back key resumes
    EXPECT_FALSE(ui->visible_pausePanel);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(ui->visible_tapTostartPanel);
    EXPECT_EQ(player->moveX, 0);
    EXPECT_FALSE(player->playerStart);
    seconds(1.1);
    EXPECT_FALSE(shown(ui->panel_pause));
    EXPECT_TRUE(ui->panel_tapToStart->activeSelf());

    tap();  // runs on in the direction held before the pause; the timer goes on from where it was
    EXPECT_EQ(player->moveX, 1);
    seconds(1);
    EXPECT_NEAR(timer->timer, ran + 1 + 1.0 / 60, 0.02);
}

TEST_F(WindowsTest, PauseOnlyWhileRunningButTheAdSlotIsAlwaysAskedFor) {
    buildLevel(3);
    ui->PauseButton();  // the tap-to-start panel is up
    EXPECT_FALSE(ui->visible_pausePanel);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(adSlots, std::vector<std::string>{"pause"});
    tap();
    ui->RevivePanelStatus(true);
    adSlots.clear();
    back();  // not over the revive window
    EXPECT_FALSE(ui->visible_pausePanel);
    ui->RevivePanelStatus(false);
    ui->GameOverPanelStatus(true);
    back();
    EXPECT_FALSE(ui->visible_pausePanel);
    EXPECT_EQ(adSlots, (std::vector<std::string>{"pause", "results", "pause"}));
}

TEST_F(WindowsTest, PausingRightAfterTheTapDoesNotLoseTheNextTapToStartPanel) {
    buildLevel(3);
    tap();
    ui->PauseButton();  // the hide of the tap panel is still pending on scaled time
    seconds(1);
    ui->ResumeButton();
    seconds(1);
    EXPECT_TRUE(ui->visible_tapTostartPanel);
    EXPECT_TRUE(ui->panel_tapToStart->activeSelf());
    EXPECT_FALSE(player->playerStart);
}

TEST_F(WindowsTest, HomeFromPauseSavesAndGoesToTheWorldMap) {
    buildLevel(3);
    tap();
    back();
    record->coins = 77;
    ui->HomeButton();
    EXPECT_EQ(loads, std::vector<int>{2});
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(record->openMapFromIdle);
    EXPECT_TRUE(std::filesystem::exists(profile()));
}

TEST_F(WindowsTest, DeathOpensTheReviveOfferAndPaidRevivesCostOneThreeFiveTimesTheBasePrice) {
    auto* revive = dieWithCarrots(200);
    ASSERT_TRUE(ui->visible_revivePanel);
    EXPECT_FALSE(timer->timerStarted);

    // Prices asked in turn, with a video revive between the second and third.
    struct Revive {
        bool video;
        int price;
    } revives[] = {{false, 10}, {false, 30}, {true, 50}, {false, 50}, {false, 70}};
    int carrots = 200;
    for (const Revive& r : revives) {
        if (!ui->visible_revivePanel) ui->RevivePanelStatus(true);
        EXPECT_EQ(revive->text_continuePrice->text(), std::to_string(r.price) + "<sprite=2>");
        EXPECT_EQ(revive->text_carrots->text(), std::to_string(carrots) + "<sprite=2>");
        if (r.video) {
            revive->ReviveByAD();
        } else {
            revive->ReviveByCarrots();
            carrots -= r.price;
        }
        EXPECT_EQ(record->carrots, carrots);
        EXPECT_FALSE(ui->visible_revivePanel);
        EXPECT_TRUE(ui->spawnFromCheckpoint);
        seconds(1.5);  // respawn, then the tap-to-start panel again
        EXPECT_TRUE(ui->visible_tapTostartPanel);
    }
    tap();
    EXPECT_FALSE(ui->spawnFromCheckpoint);
    EXPECT_EQ(player->moveX, 1);  // the spawn point has no checkpoint: to the right
}

TEST_F(WindowsTest, TappingTheCarrotButtonAgainAsTheOfferClosesBuysNothingMore) {
    auto* revive = dieWithCarrots(12);
    ASSERT_TRUE(ui->visible_revivePanel);
    tap(revive->button_reviveCarrots);
    EXPECT_EQ(record->carrots, 2);
    EXPECT_FALSE(ui->visible_revivePanel);
    seconds(0.2);  // the window still fades out under the finger
    tap(revive->button_reviveCarrots);
    tap(revive->button_reviveCarrots);
    EXPECT_EQ(record->carrots, 2);
    EXPECT_EQ(revive->Price(), 30);
}

TEST_F(WindowsTest, TheCarrotButtonNeedsMoreCarrotsThanThePrice) {
    buildLevel(3);
    record->revivePrice[3] = 10;
    auto* revive = ReviveWindow::Instance;
    for (auto [carrots, usable] : {std::pair{9, false}, {10, false}, {11, true}}) {
        record->carrots = carrots;
        ui->RevivePanelStatus(true);
        EXPECT_EQ(revive->button_reviveCarrots->interactable, usable) << carrots;
        ui->RevivePanelStatus(false);
    }
}

TEST_F(WindowsTest, TheCountdownEndsInGameOverFivePointEightSecondsAfterTheOffer) {
    buildLevel(3, 5);
    auto* revive = ReviveWindow::Instance;
    tap();
    ui->RevivePanelStatus(true);
    int frames = 0;
    while (!ui->visible_gameOverPanel && frames < 1000) {
        step();
        ++frames;
        if (frames == 60) {
            EXPECT_TRUE(revive->timerActive);
            EXPECT_EQ(revive->slider_time->maxValue, 5);
        }
    }
    EXPECT_NEAR(frames / 60.0, 5.8, 2.0 / 60);
    EXPECT_FALSE(ui->visible_revivePanel);
    EXPECT_EQ(ui->animator_gameOver->currentStateName(), "Level_Window_GameOver_Show");
    EXPECT_EQ(adSlots.back(), "results");

    // Game over: the carrots and coins found stay; Restart saves and reloads the level.
    record->carrots = 33;
    ui->level_UI_Window_GameOver->Restart();
    EXPECT_EQ(loads, std::vector<int>{6});
    EXPECT_TRUE(record->interstitialRequested);
    EXPECT_EQ(savedInt("A1"), 33);  // the carrots
}

TEST_F(WindowsTest, AVideoReviveBeforeTheCountdownBeganKeepsTheGameOverAway) {
    buildLevel(3, 5);
    tap();
    ui->RevivePanelStatus(true);
    seconds(0.4);
    ReviveWindow::Instance->ReviveByAD();
    seconds(8);
    EXPECT_FALSE(ui->visible_gameOverPanel);
    EXPECT_FALSE(ReviveWindow::Instance->timerActive);
}

TEST_F(WindowsTest, GameOverWaysOutLoadTheMapAndTheVillage) {
    buildLevel(3);
    auto* over = ui->level_UI_Window_GameOver;
    ui->GameOverPanelStatus(true);
    over->Home();
    over->Idle();  // one way out per window
    EXPECT_EQ(loads, std::vector<int>{2});
    EXPECT_FALSE(record->openMapFromIdle);
    over->SetWindow();
    over->Idle();
    EXPECT_EQ(loads, (std::vector<int>{2, 1}));
    EXPECT_FALSE(record->openMenuFromAnim);
}

TEST_F(WindowsTest, SpaceStartsTheRunButPressesNoWindowButtonEnterPressesTheFocusedOne) {
    buildLevel(3);
    space();
    EXPECT_EQ(player->moveX, 1);
    EXPECT_FALSE(player->playerStart);  // the key that started the run is no jump
    seconds(1);
    back();
    space();
    EXPECT_TRUE(ui->visible_pausePanel) << "the jump key does not resume";
    enter();  // Resume has the focus
    EXPECT_FALSE(ui->visible_pausePanel);
    EXPECT_TRUE(ui->visible_tapTostartPanel);
    enter();  // and Enter starts the run as a tap does
    EXPECT_FALSE(ui->visible_tapTostartPanel);
    ui->GameOverPanelStatus(true);
    step();
    for (int i = 0; i < 10; ++i) space();  // hammering jump
    EXPECT_TRUE(loads.empty());
    enter();  // Retry
    EXPECT_EQ(loads, std::vector<int>{6});
}

TEST_F(WindowsTest, HammeringJumpOnTheReviveOfferSpendsNothingAndEnterWaitsForTheCountdown) {
    buildLevel(3);
    record->revivePrice[3] = 10;
    record->carrots = 100;
    tap();
    ui->RevivePanelStatus(true);
    step();
    input.vertical = 1;  // up to the carrot button, above the free one
    step();
    input.vertical = 0;
    enter();  // before the countdown runs
    EXPECT_EQ(record->carrots, 100);
    for (int i = 0; i < 60; ++i) space();  // still jumping as the bunny died, and on
    EXPECT_EQ(record->carrots, 100);
    EXPECT_TRUE(ui->visible_revivePanel);
    enter();
    EXPECT_EQ(record->carrots, 90);
}

TEST_F(WindowsTest, AWindowTakesOnlyPressesThatBeganAfterItOpened) {
    buildLevel(3);
    record->revivePrice[3] = 10;
    record->carrots = 100;
    tap();
    seconds(1);
    // Enter held as the window opens, then let go: nothing is pressed.
    input.submit = true;
    back();
    seconds(1);
    input.submit = false;
    step();
    EXPECT_TRUE(ui->visible_pausePanel);
    // A tap that comes down on the frame the window opens, on its button.
    back();  // resume
    tap();
    seconds(1);
    auto* carrots = ReviveWindow::Instance->button_reviveCarrots;
    input.pointer = true;
    input.pointerPos = carrots->gameObject().getComponent<eng::RectTransform>()->screenRect().center();
    world->setInputHook([this] {
        eng::Input::beginFrame(input);
        ui->RevivePanelStatus(true);
    });
    step();
    world->setInputHook([this] { eng::Input::beginFrame(input); });
    seconds(1);
    input.pointer = false;
    step();
    EXPECT_EQ(record->carrots, 100) << "the tap began before the offer";
    tap(carrots);
    EXPECT_EQ(record->carrots, 90) << "a tap of its own pays";
}

TEST_F(WindowsTest, ReportNamesTheShownPanelsAndTheCounts) {
    buildLevel(3);
    hud->AddCarrot();
    auto r = eng::Report::make();
    EXPECT_EQ(r["panels"], nlohmann::json::array({"tapToStart"}));
    EXPECT_EQ(r["hud"]["carrots"], 2);
    EXPECT_EQ(r["timer"], 0);
    EXPECT_EQ(r["record"]["carrots"], record->carrots);
    EXPECT_EQ(r["record"]["starsCollected"].size(), record->starsCollected.size());
    tap();
    ui->RevivePanelStatus(true);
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
        ui->AdaptCanvas();
        EXPECT_EQ(ui->canvasScaler->matchWidthOrHeight, match) << w << "x" << h;
        EXPECT_EQ(cam.orthographicSize, size) << w << "x" << h;
    }
    eng::Canvas::setScreenSize({1280, 720});
}

}  // namespace
