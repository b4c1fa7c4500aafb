/*
 * Carries a win from the level into the player's record. setWindow takes the level's totals,
 * starts the star fill and settles the best time at once, while stars, chicks and completion wait
 * in the members until a way out, or the app leaving, records them. home, restart and
 * nextLevelPath first claim the exit through beginLeaving, then change the shared SavingScript,
 * save it and load a scene. After level 0 an unrated game takes a detour through the rating panel,
 * and both ways off that panel end in nextLevelPath.
 */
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
// Both helpers accept null, so a window built without a star or its animator skips that animation.
eng::Animator* animatorOf(eng::GameObject* o) { return o ? o->getComponent<eng::Animator>() : nullptr; }
void play(eng::Animator* a, const char* state) {
    if (a) a->play(state, 0, 0);
}
}  // namespace

void VictoryWindow::onCreate() {
    Instance = this;
    if (panelRate) cgPanelRate = panelRate->getComponent<eng::CanvasGroup>();
    // The name must match the one exitRateWindow passes to invoke.
    bindMethod("UnactiveRatePanel", [this] { unactiveRatePanel(); });
}

// The game closed or sent to the background with the window up keeps the win
// the player saw, as Home or Next would record it.
void VictoryWindow::onEnable() { m_leavingSub = SavingScript::appLeavingEvent.add([this] { keepShownVictory(); }); }
// The handler captures this, so it must not outlive the enabled window.
void VictoryWindow::onDisable() { SavingScript::appLeavingEvent.remove(m_leavingSub); }

void VictoryWindow::onDestroy() {
    // Another window may have taken Instance since; that one must stay registered.
    if (Instance == this) Instance = nullptr;
}

// TimeCounter sets its Instance in onCreate, so the lookup waits until here. setWindow looks again
// for whatever is still null.
void VictoryWindow::onStart() {
    savingScript = SavingScript::instance;
    timeCounter = TimeCounter::Instance;
    starLAnim = animatorOf(starL);
    starMAnim = animatorOf(starM);
    starRAnim = animatorOf(starR);
    startRoutine(buttons());
}

// 0 means either the first level or no LevelManager.
int VictoryWindow::levelNumber() const {
    return LevelManager::Instance ? LevelManager::Instance->levelNumber : 0;
}

// Polls for as long as the window lives, since a video can become ready at any moment. Once
// updateWindowX2Carrots has raised x2ADUsed, later passes keep the button off instead of enabling
// it again.
eng::Routine VictoryWindow::buttons() {
    for (;;) {
        if (x2ADButton) {
            const bool unused = savingScript && savingScript->x2ADUsed <= 0;
            x2ADButton->interactable = unused && LevelUiHooks::IsAnyRewardedLoaded && LevelUiHooks::IsAnyRewardedLoaded();
        }
        // Without this wait the loop would never hand control back to the engine.
        co_await eng::wait(0.5f);
    }
}

void VictoryWindow::setWindow(int stars, int carrots, int chicks, int coins) {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!timeCounter) timeCounter = TimeCounter::Instance;
    // Each filling counts as a new win: the exits open again and recordGains may run once more.
    m_leaving = false;
    m_shown = true;
    m_recorded = false;
    starsCollected = stars;
    carrotsCollected = carrots;
    chicksCollected = chicks;
    coinsCollected = coins;
    // fillStars reads the animators after its first wait, so they need not be found yet.
    startRoutine(fillStars(stars));
    if (textCarrots) textCarrots->setText("+" + std::to_string(carrots) + "<sprite=2>");
    if (textCoins) textCoins->setText("+" + std::to_string(coins) + "<sprite=0>");
    if (textChicks) textChicks->setText("+" + std::to_string(chicks) + "<sprite=1>");
    const float t = timeCounter ? timeCounter->timer : 0.0f;
    const std::string formatted = timeCounter ? timeCounter->timerFormatted : TimeCounter::format(t);
    if (textTimer) textTimer->setText(formatted);

    if (!savingScript) return;
    const int level = savingScript->actualPlayingLvl;
    // With no slot to compare against, the run's own time stands as the best, without badge or
    // posting. The negative test comes before the cast, which would turn -1 into a huge index.
    if (level < 0 || size_t(level) >= savingScript->bestTimes.size()) {
        eng::Log::info("No best-time slot for level " + std::to_string(level));
        if (textTimerBest) textTimerBest->setText(formatted);
        if (timerBestBadge) timerBestBadge->setActive(false);
        return;
    }
    // A reference into the record, so assigning best changes the stored time; 0 means no time yet.
    // With best 0 and a run of 42.5, the slot becomes 42.5 and the badge shows; a later run of 45
    // leaves the slot alone and displays 42.5. An equal time counts as a new best.
    float& best = savingScript->bestTimes[size_t(level)];
    if (best == 0 || t <= best) {
        // Has to be tested before best is overwritten below.
        if (best == 0) savingScript->newBestScore = level;  // only a level's first time
        if (textTimerBest) textTimerBest->setText(formatted);
        if (timerBestBadge) timerBestBadge->setActive(true);
        best = t;
        if (timeCounter) timeCounter->postScore(level, t);
    } else {
        if (textTimerBest) textTimerBest->setText(TimeCounter::format(best));
        if (timerBestBadge) timerBestBadge->setActive(false);
    }
}

// Fills left, right, then the big middle star, 0.6 s apart: two stars light at 0.6 s and 1.2 s, a
// third at 1.8 s. A count outside 1 to 3 fills nothing.
eng::Routine VictoryWindow::fillStars(int n) {
    if (n < 1 || n > 3) co_return;
    co_await eng::wait(0.6f);
    play(starLAnim, "ui_star_int_small_fill");
    if (n == 1) co_return;
    co_await eng::wait(0.6f);
    play(starRAnim, "ui_star_int_small_fill");
    if (n == 2) co_return;
    co_await eng::wait(0.6f);
    play(starMAnim, "ui_star_int_big_fill");
}

// Only asks for the video; the carrots are added in updateWindowX2Carrots.
void VictoryWindow::x2CarrotsbyAd() {
    if (LevelUiHooks::ShowRewardedVideo) LevelUiHooks::ShowRewardedVideo("rewarded_double_carrots");
}

void VictoryWindow::updateWindowX2Carrots() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript) return;
    Tally::add(savingScript->x2ADUsed, 1);
    // The record gets the undoubled amount before the shown count is doubled. With 12 collected,
    // 12 more go to the record and the text reads +24; the other order would add 24.
    Tally::add(savingScript->carrots, carrotsCollected);
    Tally::add(carrotsCollected, carrotsCollected);
    if (textCarrots) textCarrots->setText("<color=#FFCE3B>+" + std::to_string(carrotsCollected) + "</color><sprite=2>");
    if (x2ADButton) x2ADButton->interactable = false;
}

// Needs a non-null savingScript, which beginLeaving has ensured for both callers.
void VictoryWindow::recordVictory() {
    savingScript->x2ADUsed = 0;
    savingScript->interstitialRequested = true;
    recordGains();
}

// Once a win, however many ways it is recorded (the background, then Home).
void VictoryWindow::recordGains() {
    // Stars and completion only ever rise to a maximum, but chicks are added, so a second pass
    // would count them twice.
    if (m_recorded) return;
    m_recorded = true;
    SavingScript& r = *savingScript;
    // A level keeps its best star count.
    if (r.targetLvl >= 0 && size_t(r.targetLvl) < r.starsCollected.size() && r.starsCollected[size_t(r.targetLvl)] < starsCollected)
        r.starsCollected[size_t(r.targetLvl)] = starsCollected;
    Tally::add(r.chicksFromLastLvl, chicksCollected);
    const int level = levelNumber();
    // completedLvls is a count, one more than the highest level won: winning level 4 makes it at
    // least 5, and replaying level 1 does not lower it.
    if (r.completedLvls < level + 1) r.completedLvls = level + 1;
}

// Leaves m_leaving clear, so the buttons still work if the player comes back.
void VictoryWindow::keepShownVictory() {
    if (!savingScript) savingScript = SavingScript::instance;
    // A way out already taken has recorded what it should (Restart: nothing).
    // The doubling is left as it is: the window stays up and it is used or not.
    if (m_shown && !m_leaving && savingScript) recordGains();
}

// True means the caller owns the exit and savingScript is set; other exits are refused until
// setWindow runs again.
bool VictoryWindow::beginLeaving() {
    if (!savingScript) savingScript = SavingScript::instance;
    // One way out: a second press before the scene changes must not record twice.
    if (m_leaving || !savingScript) return false;
    m_leaving = true;
    return true;
}

void VictoryWindow::home() {
    if (!beginLeaving()) return;
    // The win must be in the record before saveAllData runs.
    recordVictory();
    savingScript->openMapFromIdle = false;
    savingScript->openMapAfterVictory = true;
    savingScript->saveAllData();
    LevelUiHooks::loadScene(2, true);
}

// Records no gains, but the best time set by setWindow stays, as do gains keepShownVictory has
// already recorded.
void VictoryWindow::restart() {
    if (!beginLeaving()) return;
    savingScript->x2ADUsed = 0;
    savingScript->saveAllData();
    savingScript->interstitialRequested = true;
    // Level scenes follow three others, so level 5 is scene 8.
    LevelUiHooks::loadScene(savingScript->targetLvl + 3, true);
}

void VictoryWindow::nextLevel() {
    if (!savingScript) savingScript = SavingScript::instance;
    // Tests m_leaving without setting it: if the rating panel opens, nextLevelPath claims the exit
    // later and would refuse to run had it been claimed here.
    if (!savingScript || m_leaving) return;
    if (levelNumber() == 0 && savingScript->gameRated == 0) {
        if (cgPanelRate) cgPanelRate->show();
        if (panelRate) play(panelRate->getComponent<eng::Animator>(), "RateWindowShowLvl");
        // Drops a hide still pending from an earlier exitRateWindow, which would take this panel
        // down.
        cancelInvoke();
        m_rateShown = true;
        return;
    }
    nextLevelPath();
}

bool VictoryWindow::goesToMap(int level, const SavingScript& record) {
    // The last level of a world leads on only through an open lock; the game's last level, to the map.
    const WorldTable& worlds = WorldTable::get();
    if (level == worlds.levelCount() - 1) return true;
    if (!worlds.isLastOfWorld(level)) return false;
    // The lock after world w has index w + 1: leaving world 0 looks at unlockedLocks[1]. A lock
    // with no entry counts as closed.
    const size_t lock = size_t(worlds.worldOf(level)) + 1;
    return lock >= record.unlockedLocks.size() || record.unlockedLocks[lock] == 0;
}

void VictoryWindow::nextLevelPath() {
    if (!beginLeaving()) return;
    recordVictory();
    const int next = levelNumber() + 1;
    // With no hook installed, the next level is assumed to exist.
    const bool nextExists = !LevelUiHooks::LevelExists || LevelUiHooks::LevelExists(next);
    if (goesToMap(levelNumber(), *savingScript) || !nextExists) {
        if (!nextExists) eng::Log::info("Level " + std::to_string(next) + " is not in the game yet: to the world map");
        savingScript->saveAllData();
        LevelUiHooks::loadScene(2, true);
        return;
    }
    savingScript->openMapFromIdle = false;
    savingScript->saveAllData();
    // After the save, so that the saved record still names the level just won.
    savingScript->actualPlayingLvl = savingScript->targetLvl = next;
    LevelUiHooks::loadScene(next + 3, true);
}

void VictoryWindow::rateGame() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript || m_leaving) return;
    // Stops nextLevel from offering the panel again; from here the way out is the same as closing
    // it.
    savingScript->gameRated = 1;
    savingScript->saveAllData();
    exitRateWindow();
}

void VictoryWindow::exitRateWindow() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript || m_leaving) return;
    if (panelRate) play(panelRate->getComponent<eng::Animator>(), "RateWindowHide");
    // Delayed so that the hide animation can be seen before the panel goes.
    invoke("UnactiveRatePanel", 1);
    m_rateShown = false;
    // Set before nextLevelPath, which does the saving.
    savingScript->gameRateCancel = 1;
    nextLevelPath();
}

void VictoryWindow::unactiveRatePanel() {
    if (cgPanelRate) cgPanelRate->hide();
}
