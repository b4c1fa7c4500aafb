/*
 * Runs the level's windows: tap-to-start, pause, revive, game over and victory. Other parts of the
 * game open some of them through hooks set in onCreate(), while buttons and onUpdate() drive the
 * rest. For each window a visible flag changes at once, the animation plays, and a delayed call
 * puts the panel away, so showing it again must first cancel that call. Starting a run goes
 * through startRun(), both at the beginning and after a pause, since resuming returns to the
 * tap-to-start panel.
 */
#include "level_ui/LevelUi.h"

#include <string>

#include "audio/AudioHooks.h"
#include "audio/AudioSettings.h"
#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "level/LevelContentHooks.h"
#include "level/LevelManager.h"
#include "level_ui/GameOverWindow.h"
#include "level_ui/LevelHud.h"
#include "level_ui/LevelUiHooks.h"
#include "level_ui/ReviveWindow.h"
#include "level_ui/TimeCounter.h"
#include "level_ui/TutorialWindow.h"
#include "level_ui/VictoryWindow.h"
#include "platformer/GameHooks.h"
#include "platformer/GameManager.h"
#include "platformer/Player.h"
#include "progress/SavingScript.h"

LevelUi* LevelUi::Instance = nullptr;

namespace {
template <typename T>
T* from(eng::GameObject* o) {
    // Null in gives null out, so a panel the scene lacks simply leaves its pointers empty and
    // later calls skip it.
    return o ? o->getComponent<T>() : nullptr;
}
void requestNativeAd(const char* slot) {
    if (LevelUiHooks::RequestNativeAd) LevelUiHooks::RequestNativeAd(slot);
}
// 0 stands for no level manager.
int levelNumber() { return LevelManager::Instance ? LevelManager::Instance->levelNumber : 0; }
}  // namespace

void LevelUi::nameLevelBeingPlayed() {
    SavingScript* record = SavingScript::instance;
    if (!record || !LevelManager::Instance) return;
    // Keeps the record in step with the level actually loaded; the game-over window, for one,
    // picks its restart scene from targetLvl.
    record->targetLvl = record->actualPlayingLvl = LevelManager::Instance->levelNumber;
    record->activeLvl = -1;  // as the map's play button leaves it
}

void LevelUi::onCreate() {
    Instance = this;
    nameLevelBeingPlayed();
    canvasGroupHud = from<eng::CanvasGroup>(panelHud);
    canvasGroupGameOver = from<eng::CanvasGroup>(panelGameOver);
    canvasGroupPause = from<eng::CanvasGroup>(panelPause);
    canvasGroupRevive = from<eng::CanvasGroup>(panelRevive);
    canvasGroupVictory = from<eng::CanvasGroup>(panelVictory);
    animatorHud = from<eng::Animator>(panelHud);
    animatorGameOver = from<eng::Animator>(panelGameOver);
    animatorPause = from<eng::Animator>(panelPause);
    animatorRevive = from<eng::Animator>(panelRevive);
    animatorVictory = from<eng::Animator>(panelVictory);
    animatorTapToStart = from<eng::Animator>(panelTapToStart);
    levelUiWindowRevive = from<ReviveWindow>(panelRevive);
    levelUiWindowVictory = from<VictoryWindow>(panelVictory);
    levelUiWindowGameOver = from<GameOverWindow>(panelGameOver);
    levelHud = from<LevelHud>(panelHud);
    canvasScaler = gameObject().getComponent<eng::Canvas>();

    // invoke() and cancelInvoke() find these by name, so each string must match the ones used
    // further down exactly.
    bindMethod("PlayerStart", [this] { playerStart(); });
    bindMethod("HideTapToStartPanel", [this] { hideTapToStartPanel(); });
    bindMethod("HideGameOverPanel", [this] { hideGameOverPanel(); });
    bindMethod("HidePausePanel", [this] { hidePausePanel(); });
    bindMethod("HideRevivePanel", [this] { hideRevivePanel(); });
    bindMethod("HideVictoryPanel", [this] { hideVictoryPanel(); });

    // These go through Instance rather than this, so a late call after the UI is destroyed does
    // nothing.
    GameHooks::RevivePanelStatus = [](bool v) { if (Instance) Instance->revivePanelStatus(v); };
    GameHooks::TapToStartStatus = [](bool v) { if (Instance) Instance->tapToStartStatus(v); };
    LevelContentHooks::VictoryPanelStatus = [](bool v) { if (Instance) Instance->victoryPanelStatus(v); };

    // The list is built from the visible flags, so a window that is still playing its hide
    // animation is already left out.
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        nlohmann::json panels = nlohmann::json::array();
        if (visibleTapTostartPanel) panels.push_back("tapToStart");
        if (visiblePausePanel) panels.push_back("pause");
        if (visibleRevivePanel) panels.push_back("revive");
        if (visibleGameOverPanel) panels.push_back("gameOver");
        if (visibleVictoryPanel) panels.push_back("victory");
        if (levelUiWindowVictory && levelUiWindowVictory->ratePanelShown()) panels.push_back("rate");
        if (TutorialWindow::anyVisible()) panels.push_back("tutorial");
        r["panels"] = panels;
    });
}

void LevelUi::onDestroy() {
    eng::Report::removeProvider(m_report);
    // The level may be left while paused; the hold belongs to this object and has to be released
    // before it goes.
    eng::Time::hold(this, false);
    // A newer LevelUi may already have taken the hooks over, in which case they are not cleared.
    if (Instance != this) return;
    Instance = nullptr;
    GameHooks::RevivePanelStatus = nullptr;
    GameHooks::TapToStartStatus = nullptr;
    LevelContentHooks::VictoryPanelStatus = nullptr;
}

void LevelUi::onStart() {
    eng::Log::info("Analytics: level " + std::to_string(levelNumber()) + " start");
    savingScript = SavingScript::instance;
    soundManager = SoundManager::Instance;
    player = Player::Instance;
    resetAnimator(animatorRevive);
    // The level opens waiting for a tap; the run begins only in startRun().
    tapToStartStatus(true);
    if (soundManager) soundManager->musicToPlay = 2;
    adaptCanvas();
}

void LevelUi::adaptCanvas() {
    const eng::Vec2 screen = eng::Canvas::screenSize();
    // A zero screen height falls back to 16:9 instead of dividing by zero.
    const float aspect = screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
    // The limit sits just under 16:9, so 1920 x 1080 (1.778) matches by height, while 1024 x 768
    // (1.33) takes the other branch.
    if (aspect >= 1.77f) {
        if (canvasScaler) canvasScaler->matchWidthOrHeight = 1;
    } else {
        // Narrower than 16:9: keep the width and show a little more of the level in height.
        if (canvasScaler) canvasScaler->matchWidthOrHeight = 0;
        if (eng::Camera* cam = eng::Camera::main()) cam->orthographicSize = 102;
    }
}

bool LevelUi::startPressed() {
    return eng::Input::pointerDown() || eng::Input::getButtonDown("Jump") || eng::Input::submitPressed();
}

void LevelUi::onUpdate() {
    // A full-screen video takes every key and tap while it is up.
    if (LevelUiHooks::VideoShowing && LevelUiHooks::VideoShowing()) return;
    // The windows' buttons answer taps, and Enter through their focus (ButtonFocus);
    // the jump buttons start the run and nothing else.
    if (visibleTapTostartPanel && startPressed()) {
        startRun();
        // The frame that starts the run handles nothing else, so a back press on it cannot open
        // the pause window.
        return;
    }
    if (eng::Input::backPressed()) {
        // Back toggles: it resumes from the pause window, and otherwise asks for a pause, which
        // pauseButton() may refuse.
        if (visiblePausePanel) resumeButton();
        else pauseButton();
    }
}

bool LevelUi::isChaseLevel() {
    const int n = levelNumber();
    return LevelManager::Instance && (n == 9 || n == 41);
}

// Without a game manager the run goes in direction 1.
int LevelUi::spawnDirection() { return GameManager::instance ? GameManager::instance->spawnDirection() : 1; }

void LevelUi::startRun() {
    if (!player) player = Player::Instance;
    if (player) {
        // After a checkpoint the direction comes from the spawn point. Otherwise the one saved by
        // pauseButton() is used: -1 carries on with -1, and 0, meaning none was saved, becomes 1.
        if (spawnFromCheckpoint) player->startPlayerRun(spawnDirection());
        else player->startPlayerRun(oldDir != 0 ? oldDir : 1);
        player->keepEarlyJump();  // a jump pressed just after the start is not lost
    }
    // The checkpoint direction applies to one start; the next start after a pause uses oldDir
    // again.
    spawnFromCheckpoint = false;
    if (levelHud) levelHud->showTimer();
    if (TimeCounter::Instance) TimeCounter::Instance->startTimer();
    tapToStartStatus(false);
    if (isChaseLevel() && LevelUiHooks::StartFirstBoss) LevelUiHooks::StartFirstBoss();
}

void LevelUi::showPanel(eng::CanvasGroup* group, eng::Animator* anim, const char* state) {
    AudioHooks::sfx("window_open");
    if (group) group->show();
    if (anim) anim->play(state, 0, 0);
}

void LevelUi::resetAnimator(eng::Animator* anim) {
    // The default state is read from the controller, so an animator without one is skipped.
    if (!anim || !anim->controller()) return;
    const auto* c = anim->controller();
    anim->play(c->states()[size_t(c->defaultState())].name, 0, 0);
}

void LevelUi::tapToStartStatus(bool v) {
    if (!player) player = Player::Instance;
    if (v && !visibleTapTostartPanel) {
        // A hide still pending from the last tap must not take the panel away again.
        cancelInvoke("PlayerStart");
        cancelInvoke("HideTapToStartPanel");
        if (panelTapToStart) panelTapToStart->setActive(true);
        if (animatorTapToStart) animatorTapToStart->play("Level_Window_TapToStart_Show", 0, 0);
        // The player is held back until playerStart() runs, after the next tap.
        if (player) player->playerStart = false;
    } else if (!v && visibleTapTostartPanel) {
        if (animatorTapToStart) animatorTapToStart->play("Level_Window_TapToStart_Hide", 0, 0);
        // The player is released 0.1 s after the tap, while the panel object stays active until
        // 0.6 s so that its hide animation can be seen.
        invoke("PlayerStart", 0.1f);
        invoke("HideTapToStartPanel", 0.6f);
    }
    // Set last, because both branches above compare v with the old value to act only on a change.
    visibleTapTostartPanel = v;
}

void LevelUi::playerStart() {
    if (!player) player = Player::Instance;
    if (player) player->playerStart = true;
}

void LevelUi::hideTapToStartPanel() {
    if (panelTapToStart) panelTapToStart->setActive(false);
}

void LevelUi::pauseButton() {
    // No pause during a cutscene.
    if (LevelUiHooks::CutsceneRunning && LevelUiHooks::CutsceneRunning()) return;
    // The player can have won before the victory window appears, so both are checked.
    const bool won = visibleVictoryPanel || (player && player->playerVictory);
    if (!visibleGameOverPanel && !visibleRevivePanel && !visiblePausePanel && !visibleTapTostartPanel && !won &&
        !TutorialWindow::anyVisible()) {
        // Time is held under this object's name, and resumeButton(), homeButton() and onDestroy()
        // release it with the same key.
        eng::Time::hold(this, true);
        pausePanelStatus(true);
        if (!player) player = Player::Instance;
        // The direction must be saved here, because resumeButton() sets the run to 0 before
        // startRun() needs it.
        oldDir = player ? player->moveX : 0;
    }
    requestNativeAd("pause");
}

void LevelUi::pausePanelStatus(bool v) {
    gamePaused = v;
    if (v && !visiblePausePanel) {
        // Pausing again within a second of resuming would otherwise let the old delayed hide close
        // the new window.
        cancelInvoke("HidePausePanel");
        showPanel(canvasGroupPause, animatorPause, "Level_Window_Pause_Show");
        if (levelHud) levelHud->hideTimer();
        if (TimeCounter::Instance) TimeCounter::Instance->stopTimer();
        visiblePausePanel = true;
    } else if (!v && visiblePausePanel) {
        if (levelHud) levelHud->showTimer();
        if (animatorPause) animatorPause->play("Level_Window_Pause_Hide", 0, 0);
        // The canvas group is hidden a second later, leaving time for the animation; the flag
        // below changes now, so the window counts as closed at once.
        invoke("HidePausePanel", 1);
        visiblePausePanel = false;
    }
}

void LevelUi::resumeButton() {
    if (!player) player = Player::Instance;
    // Direction 0 keeps the player standing behind the tap-to-start panel; oldDir still holds the
    // way to go on.
    if (player) player->startPlayerRun(0);
    eng::Time::hold(this, false);
    pausePanelStatus(false);
    tapToStartStatus(true);
    // In a chase level the boss is reset here and started again by startRun() on the next tap.
    if (isChaseLevel()) GameHooks::call(GameHooks::ResetFirstBoss);
}

void LevelUi::homeButton() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript) savingScript->saveAllData();
    eng::Log::info("Analytics: level " + std::to_string(levelNumber()) + " exit");
    if (savingScript) savingScript->openMapFromIdle = false;
    if (!player) player = Player::Instance;
    if (player) player->startPlayerRun(0);
    // The hold from the pause is lifted before the next scene is requested.
    eng::Time::hold(this, false);
    LevelUiHooks::loadScene(2, true);
}

void LevelUi::revivePanelStatus(bool v) {
    if (v && !visibleRevivePanel) {
        cancelInvoke("HideRevivePanel");
        showPanel(canvasGroupRevive, animatorRevive, "Level_Window_Revive_Show");
        visibleRevivePanel = true;
        // The window's contents are set up only on a real opening; a repeated call with true
        // changes nothing.
        if (levelUiWindowRevive) levelUiWindowRevive->setUpWindow();
        if (levelHud) levelHud->hideTimer();
        if (TimeCounter::Instance) TimeCounter::Instance->stopTimer();
    } else if (!v && visibleRevivePanel) {
        AudioHooks::sfx("window_close");
        if (animatorRevive) animatorRevive->play("Level_Window_Revive_Hide", 0, 0);
        invoke("HideRevivePanel", 1);
        visibleRevivePanel = false;
    }
}

void LevelUi::gameOverPanelStatus(bool v) {
    // The animator goes back to its default state on every call, before the show or hide state is
    // played over it.
    resetAnimator(animatorGameOver);
    if (v && !visibleGameOverPanel) {
        cancelInvoke("HideGameOverPanel");
        // Re-arms the exits, which stay locked after one has been used.
        if (levelUiWindowGameOver) levelUiWindowGameOver->setWindow();
        showPanel(canvasGroupGameOver, animatorGameOver, "Level_Window_GameOver_Show");
        visibleGameOverPanel = true;
        AudioHooks::sfx("game_over");
        // The jingle comes from the audio settings' entry for "gameOver", with the second name
        // passed along as the default.
        AudioHooks::call(AudioHooks::PlayJingle, AudioSettings::get().sceneMusic("gameOver", "jingle_gameover"));
        if (levelHud) levelHud->hideTimer();
        if (TimeCounter::Instance) TimeCounter::Instance->stopTimer();
        requestNativeAd("results");
    } else if (!v && visibleGameOverPanel) {
        AudioHooks::sfx("window_close");
        if (animatorGameOver) animatorGameOver->play("Level_Window_GameOver_Hide", 0, 0);
        invoke("HideGameOverPanel", 1);
        visibleGameOverPanel = false;
    }
}

void LevelUi::victoryPanelStatus(bool v) {
    resetAnimator(animatorVictory);
    if (v && !visibleVictoryPanel) {
        eng::Log::info("Analytics: level " + std::to_string(levelNumber()) + " complete");
        cancelInvoke("HideVictoryPanel");
        // The level's own counts are handed over here, once per opening, in the order stars,
        // carrots, chicks, coins. Without a HUD there is nothing to report and the window opens as
        // it is.
        if (levelUiWindowVictory && levelHud)
            levelUiWindowVictory->setWindow(levelHud->stars, levelHud->carrots, levelHud->chicks, levelHud->coins);
        showPanel(canvasGroupVictory, animatorVictory, "Level_Window_Victory_Show");
        visibleVictoryPanel = true;
        AudioHooks::call(AudioHooks::PlayJingle, AudioSettings::get().sceneMusic("victory", "jingle_victory"));
        requestNativeAd("results");
    } else if (!v && visibleVictoryPanel) {
        AudioHooks::sfx("window_close");
        if (animatorVictory) animatorVictory->play("Level_Window_Victory_Hide", 0, 0);
        // Same pattern as the other windows: the flag drops now and the panel goes a second later,
        // unless a new showing cancels it.
        invoke("HideVictoryPanel", 1);
        visibleVictoryPanel = false;
    }
}

// These four are the delayed ends of the hide animations. They hide the canvas group and leave the
// panel object active, unlike the tap-to-start panel, which is deactivated.
void LevelUi::hideGameOverPanel() { if (canvasGroupGameOver) canvasGroupGameOver->hide(); }
void LevelUi::hidePausePanel() { if (canvasGroupPause) canvasGroupPause->hide(); }
void LevelUi::hideRevivePanel() { if (canvasGroupRevive) canvasGroupRevive->hide(); }
void LevelUi::hideVictoryPanel() { if (canvasGroupVictory) canvasGroupVictory->hide(); }
