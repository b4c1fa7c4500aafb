#include "level_ui/VictoryWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "level_ui/LevelUiHooks.h"
#include "level_ui/TimeCounter.h"
#include "progress/SavingScript.h"
#include "progress/Tally.h"
#include "progress/WorldTable.h"

VictoryWindow* VictoryWindow::Instance = nullptr;

namespace {
eng::Animator* animatorOf(eng::GameObject* o) { return o ? o->getComponent<eng::Animator>() : nullptr; }
void play(eng::Animator* a, const char* state) {
    if (a) a->play(state, 0, 0);
}
}  // namespace

void VictoryWindow::onCreate() {
    Instance = this;
    if (panel_rate) cg_panel_rate = panel_rate->getComponent<eng::CanvasGroup>();
    bindMethod("UnactiveRatePanel", [this] { UnactiveRatePanel(); });
}

// The game closed or sent to the background with the window up keeps the win
// the player saw, as Home or Next would record it.
void VictoryWindow::onEnable() { m_leavingSub = SavingScript::appLeavingEvent.add([this] { KeepShownVictory(); }); }
void VictoryWindow::onDisable() { SavingScript::appLeavingEvent.remove(m_leavingSub); }

void VictoryWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void VictoryWindow::onStart() {
    savingScript = SavingScript::instance;
    timeCounter = TimeCounter::Instance;
    star_l_anim = animatorOf(star_l);
    star_m_anim = animatorOf(star_m);
    star_r_anim = animatorOf(star_r);
    startRoutine(Buttons());
}

int VictoryWindow::levelNumber() const {
    return LevelManager::Instance ? LevelManager::Instance->levelNumber : 0;
}

eng::Routine VictoryWindow::Buttons() {
    for (;;) {
        if (x2ADButton) {
            const bool unused = savingScript && savingScript->x2ADUsed <= 0;
            x2ADButton->interactable = unused && LevelUiHooks::IsAnyRewardedLoaded && LevelUiHooks::IsAnyRewardedLoaded();
        }
        co_await eng::wait(0.5f);
    }
}

void VictoryWindow::SetWindow(int stars, int carrots, int chicks, int coins) {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!timeCounter) timeCounter = TimeCounter::Instance;
    m_leaving = false;
    m_shown = true;
    m_recorded = false;
    starsCollected = stars;
    carrotsCollected = carrots;
    chicksCollected = chicks;
    coinsCollected = coins;
    startRoutine(FillStars(stars));
    if (text_carrots) text_carrots->setText("+" + std::to_string(carrots) + "<sprite=2>");
    if (text_coins) text_coins->setText("+" + std::to_string(coins) + "<sprite=0>");
    if (text_chicks) text_chicks->setText("+" + std::to_string(chicks) + "<sprite=1>");
    const float t = timeCounter ? timeCounter->timer : 0.0f;
    const std::string formatted = timeCounter ? timeCounter->timerFormatted : TimeCounter::Format(t);
    if (text_timer) text_timer->setText(formatted);

    if (!savingScript) return;
    const int level = savingScript->actualPlayingLvl;
    if (level < 0 || size_t(level) >= savingScript->best_Times.size()) {
        eng::Log::info("No best-time slot for level " + std::to_string(level));
        if (text_timer_best) text_timer_best->setText(formatted);
        if (timer_best_badge) timer_best_badge->setActive(false);
        return;
    }
    float& best = savingScript->best_Times[size_t(level)];
    if (best == 0 || t <= best) {
        if (best == 0) savingScript->newBestScore = level;  // only a level's first time
        if (text_timer_best) text_timer_best->setText(formatted);
        if (timer_best_badge) timer_best_badge->setActive(true);
        best = t;
        if (timeCounter) timeCounter->PostScore(level, t);
    } else {
        if (text_timer_best) text_timer_best->setText(TimeCounter::Format(best));
        if (timer_best_badge) timer_best_badge->setActive(false);
    }
}

eng::Routine VictoryWindow::FillStars(int n) {
    if (n < 1 || n > 3) co_return;
    co_await eng::wait(0.6f);
    play(star_l_anim, "ui_star_int_small_fill");
    if (n == 1) co_return;
    co_await eng::wait(0.6f);
    play(star_r_anim, "ui_star_int_small_fill");
    if (n == 2) co_return;
    co_await eng::wait(0.6f);
    play(star_m_anim, "ui_star_int_big_fill");
}

void VictoryWindow::X2CarrotsbyAD() {
    if (LevelUiHooks::ShowRewardedVideo) LevelUiHooks::ShowRewardedVideo("rewarded_double_carrots");
}

void VictoryWindow::UpdateWindowX2Carrots() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript) return;
    Tally::add(savingScript->x2ADUsed, 1);
    Tally::add(savingScript->carrots, carrotsCollected);
    Tally::add(carrotsCollected, carrotsCollected);
    if (text_carrots) text_carrots->setText("<color=#FFCE3B>+" + std::to_string(carrotsCollected) + "</color><sprite=2>");
    if (x2ADButton) x2ADButton->interactable = false;
}

void VictoryWindow::RecordVictory() {
    savingScript->x2ADUsed = 0;
    savingScript->interstitialRequested = true;
    RecordGains();
}

// Once a win, however many ways it is recorded (the background, then Home).
void VictoryWindow::RecordGains() {
    if (m_recorded) return;
    m_recorded = true;
    SavingScript& r = *savingScript;
    // A level keeps its best star count.
    if (r.targetLvl >= 0 && size_t(r.targetLvl) < r.starsCollected.size() && r.starsCollected[size_t(r.targetLvl)] < starsCollected)
        r.starsCollected[size_t(r.targetLvl)] = starsCollected;
    Tally::add(r.chicksFromLastLvl, chicksCollected);
    const int level = levelNumber();
    if (r.completedLvls < level + 1) r.completedLvls = level + 1;
}

void VictoryWindow::KeepShownVictory() {
    if (!savingScript) savingScript = SavingScript::instance;
    // A way out already taken has recorded what it should (Restart: nothing).
    // The doubling is left as it is: the window stays up and it is used or not.
    if (m_shown && !m_leaving && savingScript) RecordGains();
}

bool VictoryWindow::beginLeaving() {
    if (!savingScript) savingScript = SavingScript::instance;
    // One way out: a second press before the scene changes must not record twice.
    if (m_leaving || !savingScript) return false;
    m_leaving = true;
    return true;
}

void VictoryWindow::Home() {
    if (!beginLeaving()) return;
    RecordVictory();
    savingScript->openMapFromIdle = false;
    savingScript->openMapAfterVictory = true;
    savingScript->SaveAllData();
    LevelUiHooks::loadScene(2, true);
}

void VictoryWindow::Restart() {
    if (!beginLeaving()) return;
    savingScript->x2ADUsed = 0;
    savingScript->SaveAllData();
    savingScript->interstitialRequested = true;
    LevelUiHooks::loadScene(savingScript->targetLvl + 3, true);
}

void VictoryWindow::NextLevel() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript || m_leaving) return;
    if (levelNumber() == 0 && savingScript->gameRated == 0) {
        if (cg_panel_rate) cg_panel_rate->show();
        if (panel_rate) play(panel_rate->getComponent<eng::Animator>(), "RateWindowShowLvl");
        cancelInvoke();
        m_rateShown = true;
        return;
    }
    NextLevelPath();
}

bool VictoryWindow::GoesToMap(int level, const SavingScript& record) {
    // The last level of a world leads on only through an open lock; the game's last level, to the map.
    const WorldTable& worlds = WorldTable::get();
    if (level == worlds.levelCount() - 1) return true;
    if (!worlds.isLastOfWorld(level)) return false;
    const size_t lock = size_t(worlds.worldOf(level)) + 1;
    return lock >= record.unlockedLocks.size() || record.unlockedLocks[lock] == 0;
}

void VictoryWindow::NextLevelPath() {
    if (!beginLeaving()) return;
    RecordVictory();
    const int next = levelNumber() + 1;
    const bool nextExists = !LevelUiHooks::LevelExists || LevelUiHooks::LevelExists(next);
    if (GoesToMap(levelNumber(), *savingScript) || !nextExists) {
        if (!nextExists) eng::Log::info("Level " + std::to_string(next) + " is not in the game yet: to the world map");
        savingScript->SaveAllData();
        LevelUiHooks::loadScene(2, true);
        return;
    }
    savingScript->openMapFromIdle = false;
    savingScript->SaveAllData();
    // After the save, so that the saved record still names the level just won.
    savingScript->actualPlayingLvl = savingScript->targetLvl = next;
    LevelUiHooks::loadScene(next + 3, true);
}

void VictoryWindow::RateGame() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript || m_leaving) return;
    savingScript->gameRated = 1;
    savingScript->SaveAllData();
    ExitRateWindow();
}

void VictoryWindow::ExitRateWindow() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript || m_leaving) return;
    if (panel_rate) play(panel_rate->getComponent<eng::Animator>(), "RateWindowHide");
    invoke("UnactiveRatePanel", 1);
    m_rateShown = false;
    savingScript->gameRateCancel = 1;
    NextLevelPath();
}

void VictoryWindow::UnactiveRatePanel() {
    if (cg_panel_rate) cg_panel_rate->hide();
}
