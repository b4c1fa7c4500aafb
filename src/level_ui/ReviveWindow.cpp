#include "level_ui/ReviveWindow.h"

#include <string>

#include "audio/AudioHooks.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "level_ui/LevelUi.h"
#include "level_ui/LevelUiHooks.h"
#include "platformer/Calc.h"
#include "platformer/Player.h"
#include "progress/SavingScript.h"

ReviveWindow* ReviveWindow::Instance = nullptr;

void ReviveWindow::onCreate() {
    Instance = this;
    bindMethod("StartTimer", [this] { startTimer(); });
}

void ReviveWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ReviveWindow::onStart() {
    savingScript = SavingScript::instance;
    levelManager = LevelManager::Instance;
    levelUi = LevelUi::Instance;
    player = Player::Instance;
}

int ReviveWindow::levelNumber() const {
    const LevelManager* lm = levelManager ? levelManager : LevelManager::Instance;
    return lm ? lm->levelNumber : 0;
}

int ReviveWindow::price() const {
    const SavingScript* record = savingScript ? savingScript : SavingScript::instance;
    const int level = levelNumber();
    // A level without a base price offers no paid revive (the video still works).
    if (!record || level < 0 || size_t(level) >= record->revivePrice.size()) return -1;
    return record->revivePrice[size_t(level)] * reviveTries;
}

void ReviveWindow::setUpWindow() {
    if (!savingScript) savingScript = SavingScript::instance;
    const int cost = price();
    if (cost < 0) eng::Log::info("No revive price for level " + std::to_string(levelNumber()));
    if (textContinuePrice) textContinuePrice->setText((cost < 0 ? std::string("-") : std::to_string(cost)) + "<sprite=2>");
    if (textCarrots && savingScript) textCarrots->setText(std::to_string(savingScript->carrots) + "<sprite=2>");
    invoke("StartTimer", 0.8f);
    // Holding exactly the price is not enough.
    if (buttonReviveCarrots) buttonReviveCarrots->interactable = savingScript && cost >= 0 && cost < savingScript->carrots;
    // No video to give (ads off): the video button shows its disabled look.
    if (buttonReviveAds)
        buttonReviveAds->interactable = !LevelUiHooks::IsAnyRewardedLoaded || LevelUiHooks::IsAnyRewardedLoaded();
}

void ReviveWindow::startTimer() {
    timerActive = true;
    const LevelManager* lm = levelManager ? levelManager : LevelManager::Instance;
    const float seconds = lm ? float(lm->reviveTime) : 0.0f;
    if (sliderTime) {
        sliderTime->minValue = 0;
        sliderTime->maxValue = seconds;
        sliderTime->setValue(seconds);
    }
    m_timeLeft = seconds;
}

void ReviveWindow::onUpdate() {
    if (timerActive) reviveTimer();
}

void ReviveWindow::reviveTimer() {
    m_timeLeft = Calc::approach(m_timeLeft, 0, eng::Time::deltaTime());
    if (sliderTime) sliderTime->setValue(m_timeLeft);
    if (m_timeLeft > 0) return;
    timerActive = false;
    if (!levelUi) levelUi = LevelUi::Instance;
    if (levelUi) {
        levelUi->revivePanelStatus(false);
        levelUi->gameOverPanelStatus(true);
    }
}

void ReviveWindow::reviveByCarrots() {
    if (!savingScript) savingScript = SavingScript::instance;
    const int cost = price();
    if (!savingScript || cost < 0) return;
    // Only an open offer sells, and only to a player who has more than the price:
    // the closing window's button is still under the finger for its fade, and a
    // second tap there must not buy again (at the risen price, into debt).
    if (!levelUi) levelUi = LevelUi::Instance;
    if (!levelUi || !levelUi->visibleRevivePanel || cost >= savingScript->carrots) return;
    savingScript->carrots -= cost;
    ++paidThisRun;
    revive();
    reviveTries += 2;
}

void ReviveWindow::buttonReviveAd() {
    if (LevelUiHooks::ShowRewardedVideo) LevelUiHooks::ShowRewardedVideo("rewarded_revive");
}

void ReviveWindow::reviveByAd() { revive(); }

void ReviveWindow::revive() {
    if (!levelUi) levelUi = LevelUi::Instance;
    if (!player) player = Player::Instance;
    // A revive before the countdown began must not let it start afterwards.
    cancelInvoke("StartTimer");
    if (levelUi) levelUi->spawnFromCheckpoint = true;
    AudioHooks::sfx("revive");
    if (player) player->respawn();
    if (levelUi) levelUi->revivePanelStatus(false);
    timerActive = false;
    if (player) player->facing = facingFrom(LevelUi::spawnDirection());
    const SavingScript* record = savingScript ? savingScript : SavingScript::instance;
    if (record && record->actualPlayingLvl == 50 && LevelUiHooks::ResetLava) LevelUiHooks::ResetLava();
}
