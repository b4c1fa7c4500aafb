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
    bindMethod("StartTimer", [this] { StartTimer(); });
}

void ReviveWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ReviveWindow::onStart() {
    savingScript = SavingScript::instance;
    level_Manager = LevelManager::Instance;
    level_UI = LevelUi::Instance;
    player = Player::Instance;
}

int ReviveWindow::levelNumber() const {
    const LevelManager* lm = level_Manager ? level_Manager : LevelManager::Instance;
    return lm ? lm->levelNumber : 0;
}

int ReviveWindow::Price() const {
    const SavingScript* record = savingScript ? savingScript : SavingScript::instance;
    const int level = levelNumber();
    // A level without a base price offers no paid revive (the video still works).
    if (!record || level < 0 || size_t(level) >= record->revivePrice.size()) return -1;
    return record->revivePrice[size_t(level)] * reviveTries;
}

void ReviveWindow::SetUpWindow() {
    if (!savingScript) savingScript = SavingScript::instance;
    const int cost = Price();
    if (cost < 0) eng::Log::info("No revive price for level " + std::to_string(levelNumber()));
    if (text_continuePrice) text_continuePrice->setText((cost < 0 ? std::string("-") : std::to_string(cost)) + "<sprite=2>");
    if (text_carrots && savingScript) text_carrots->setText(std::to_string(savingScript->carrots) + "<sprite=2>");
    invoke("StartTimer", 0.8f);
    // Holding exactly the price is not enough.
    if (button_reviveCarrots) button_reviveCarrots->interactable = savingScript && cost >= 0 && cost < savingScript->carrots;
    // No video to give (ads off): the video button shows its disabled look.
    if (button_reviveADS)
        button_reviveADS->interactable = !LevelUiHooks::IsAnyRewardedLoaded || LevelUiHooks::IsAnyRewardedLoaded();
}

void ReviveWindow::StartTimer() {
    timerActive = true;
    const LevelManager* lm = level_Manager ? level_Manager : LevelManager::Instance;
    const float seconds = lm ? float(lm->reviveTime) : 0.0f;
    if (slider_time) {
        slider_time->minValue = 0;
        slider_time->maxValue = seconds;
        slider_time->setValue(seconds);
    }
    m_timeLeft = seconds;
}

void ReviveWindow::onUpdate() {
    if (timerActive) ReviveTimer();
}

void ReviveWindow::ReviveTimer() {
    m_timeLeft = Calc::Approach(m_timeLeft, 0, eng::Time::deltaTime());
    if (slider_time) slider_time->setValue(m_timeLeft);
    if (m_timeLeft > 0) return;
    timerActive = false;
    if (!level_UI) level_UI = LevelUi::Instance;
    if (level_UI) {
        level_UI->RevivePanelStatus(false);
        level_UI->GameOverPanelStatus(true);
    }
}

void ReviveWindow::ReviveByCarrots() {
    if (!savingScript) savingScript = SavingScript::instance;
    const int cost = Price();
    if (!savingScript || cost < 0) return;
    // Only an open offer sells, and only to a player who has more than the price:
    // the closing window's button is still under the finger for its fade, and a
    // second tap there must not buy again (at the risen price, into debt).
    if (!level_UI) level_UI = LevelUi::Instance;
    if (!level_UI || !level_UI->visible_revivePanel || cost >= savingScript->carrots) return;
    savingScript->carrots -= cost;
    ++paidThisRun;
    Revive();
    reviveTries += 2;
}

void ReviveWindow::ButtonReviveAD() {
    if (LevelUiHooks::ShowRewardedVideo) LevelUiHooks::ShowRewardedVideo("rewarded_revive");
}

void ReviveWindow::ReviveByAD() { Revive(); }

void ReviveWindow::Revive() {
    if (!level_UI) level_UI = LevelUi::Instance;
    if (!player) player = Player::Instance;
    // A revive before the countdown began must not let it start afterwards.
    cancelInvoke("StartTimer");
    if (level_UI) level_UI->spawnFromCheckpoint = true;
    AudioHooks::sfx("revive");
    if (player) player->Respawn();
    if (level_UI) level_UI->RevivePanelStatus(false);
    timerActive = false;
    if (player) player->Facing = facingFrom(LevelUi::SpawnDirection());
    const SavingScript* record = savingScript ? savingScript : SavingScript::instance;
    if (record && record->actualPlayingLvl == 50 && LevelUiHooks::ResetLava) LevelUiHooks::ResetLava();
}
