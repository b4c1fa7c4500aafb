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
    return o ? o->getComponent<T>() : nullptr;
}
void requestNativeAd(const char* slot) {
    if (LevelUiHooks::RequestNativeAd) LevelUiHooks::RequestNativeAd(slot);
}
int levelNumber() { return LevelManager::Instance ? LevelManager::Instance->levelNumber : 0; }
}  // namespace

void LevelUi::NameLevelBeingPlayed() {
    SavingScript* record = SavingScript::instance;
    if (!record || !LevelManager::Instance) return;
    record->targetLvl = record->actualPlayingLvl = LevelManager::Instance->levelNumber;
    record->activeLvl = -1;  // as the map's play button leaves it
}

void LevelUi::onCreate() {
    Instance = this;
    NameLevelBeingPlayed();
    canvasGroup_hud = from<eng::CanvasGroup>(panel_hud);
    canvasGroup_gameOver = from<eng::CanvasGroup>(panel_gameOver);
    canvasGroup_pause = from<eng::CanvasGroup>(panel_pause);
    canvasGroup_revive = from<eng::CanvasGroup>(panel_revive);
    canvasGroup_victory = from<eng::CanvasGroup>(panel_victory);
    animator_hud = from<eng::Animator>(panel_hud);
    animator_gameOver = from<eng::Animator>(panel_gameOver);
    animator_pause = from<eng::Animator>(panel_pause);
    animator_revive = from<eng::Animator>(panel_revive);
    animator_victory = from<eng::Animator>(panel_victory);
    animator_tapToStart = from<eng::Animator>(panel_tapToStart);
    level_UI_Window_Revive = from<ReviveWindow>(panel_revive);
    level_UI_Window_Victory = from<VictoryWindow>(panel_victory);
    level_UI_Window_GameOver = from<GameOverWindow>(panel_gameOver);
    level_HUD = from<LevelHud>(panel_hud);
    canvasScaler = gameObject().getComponent<eng::Canvas>();

    bindMethod("PlayerStart", [this] { PlayerStart(); });
    bindMethod("HideTapToStartPanel", [this] { HideTapToStartPanel(); });
    bindMethod("HideGameOverPanel", [this] { HideGameOverPanel(); });
    bindMethod("HidePausePanel", [this] { HidePausePanel(); });
    bindMethod("HideRevivePanel", [this] { HideRevivePanel(); });
    bindMethod("HideVictoryPanel", [this] { HideVictoryPanel(); });

    GameHooks::RevivePanelStatus = [](bool v) { if (Instance) Instance->RevivePanelStatus(v); };
    GameHooks::TapToStartStatus = [](bool v) { if (Instance) Instance->TapToStartStatus(v); };
    LevelContentHooks::VictoryPanelStatus = [](bool v) { if (Instance) Instance->VictoryPanelStatus(v); };

    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        nlohmann::json panels = nlohmann::json::array();
        if (visible_tapTostartPanel) panels.push_back("tapToStart");
        if (visible_pausePanel) panels.push_back("pause");
        if (visible_revivePanel) panels.push_back("revive");
        if (visible_gameOverPanel) panels.push_back("gameOver");
        if (visible_victoryPanel) panels.push_back("victory");
        if (level_UI_Window_Victory && level_UI_Window_Victory->ratePanelShown()) panels.push_back("rate");
        if (TutorialWindow::AnyVisible()) panels.push_back("tutorial");
        r["panels"] = panels;
    });
}

void LevelUi::onDestroy() {
    eng::Report::removeProvider(m_report);
    eng::Time::hold(this, false);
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
    ResetAnimator(animator_revive);
    TapToStartStatus(true);
    if (soundManager) soundManager->musicToPlay = 2;
    AdaptCanvas();
}

void LevelUi::AdaptCanvas() {
    const eng::Vec2 screen = eng::Canvas::screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
    if (aspect >= 1.77f) {
        if (canvasScaler) canvasScaler->matchWidthOrHeight = 1;
    } else {
        // Narrower than 16:9: keep the width and show a little more of the level in height.
        if (canvasScaler) canvasScaler->matchWidthOrHeight = 0;
        if (eng::Camera* cam = eng::Camera::main()) cam->orthographicSize = 102;
    }
}

bool LevelUi::StartPressed() {
    return eng::Input::pointerDown() || eng::Input::getButtonDown("Jump") || eng::Input::submitPressed();
}

void LevelUi::onUpdate() {
    // A full-screen video takes every key and tap while it is up.
    if (LevelUiHooks::VideoShowing && LevelUiHooks::VideoShowing()) return;
    // The windows' buttons answer taps, and Enter through their focus (ButtonFocus);
    // the jump buttons start the run and nothing else.
    if (visible_tapTostartPanel && StartPressed()) {
        StartRun();
        return;
    }
    if (eng::Input::backPressed()) {
        if (visible_pausePanel) ResumeButton();
        else PauseButton();
    }
}

bool LevelUi::IsChaseLevel() {
    const int n = levelNumber();
    return LevelManager::Instance && (n == 9 || n == 41);
}

int LevelUi::SpawnDirection() { return GameManager::instance ? GameManager::instance->SpawnDirection() : 1; }

void LevelUi::StartRun() {
    if (!player) player = Player::Instance;
    if (player) {
        if (spawnFromCheckpoint) player->StartPlayerRun(SpawnDirection());
        else player->StartPlayerRun(oldDir != 0 ? oldDir : 1);
    }
    spawnFromCheckpoint = false;
    if (level_HUD) level_HUD->ShowTimer();
    if (TimeCounter::Instance) TimeCounter::Instance->StartTimer();
    TapToStartStatus(false);
    if (IsChaseLevel() && LevelUiHooks::StartFirstBoss) LevelUiHooks::StartFirstBoss();
}

void LevelUi::ShowPanel(eng::CanvasGroup* group, eng::Animator* anim, const char* state) {
    AudioHooks::sfx("window_open");
    if (group) group->show();
    if (anim) anim->play(state, 0, 0);
}

void LevelUi::ResetAnimator(eng::Animator* anim) {
    if (!anim || !anim->controller()) return;
    const auto* c = anim->controller();
    anim->play(c->states()[size_t(c->defaultState())].name, 0, 0);
}

void LevelUi::TapToStartStatus(bool v) {
    if (!player) player = Player::Instance;
    if (v && !visible_tapTostartPanel) {
        // A hide still pending from the last tap must not take the panel away again.
        cancelInvoke("PlayerStart");
        cancelInvoke("HideTapToStartPanel");
        if (panel_tapToStart) panel_tapToStart->setActive(true);
        if (animator_tapToStart) animator_tapToStart->play("Level_Window_TapToStart_Show", 0, 0);
        if (player) player->playerStart = false;
    } else if (!v && visible_tapTostartPanel) {
        if (animator_tapToStart) animator_tapToStart->play("Level_Window_TapToStart_Hide", 0, 0);
        invoke("PlayerStart", 0.1f);
        invoke("HideTapToStartPanel", 0.6f);
    }
    visible_tapTostartPanel = v;
}

void LevelUi::PlayerStart() {
    if (!player) player = Player::Instance;
    if (player) player->playerStart = true;
}

void LevelUi::HideTapToStartPanel() {
    if (panel_tapToStart) panel_tapToStart->setActive(false);
}

void LevelUi::PauseButton() {
    if (LevelUiHooks::CutsceneRunning && LevelUiHooks::CutsceneRunning()) return;
    const bool won = visible_victoryPanel || (player && player->playerVictory);
    if (!visible_gameOverPanel && !visible_revivePanel && !visible_pausePanel && !visible_tapTostartPanel && !won &&
        !TutorialWindow::AnyVisible()) {
        eng::Time::hold(this, true);
        PausePanelStatus(true);
        if (!player) player = Player::Instance;
        oldDir = player ? player->moveX : 0;
    }
    requestNativeAd("pause");
}

void LevelUi::PausePanelStatus(bool v) {
    gamePaused = v;
    if (v && !visible_pausePanel) {
        cancelInvoke("HidePausePanel");
        ShowPanel(canvasGroup_pause, animator_pause, "Level_Window_Pause_Show");
        if (level_HUD) level_HUD->HideTimer();
        if (TimeCounter::Instance) TimeCounter::Instance->StopTimer();
        visible_pausePanel = true;
    } else if (!v && visible_pausePanel) {
        if (level_HUD) level_HUD->ShowTimer();
        if (animator_pause) animator_pause->play("Level_Window_Pause_Hide", 0, 0);
        invoke("HidePausePanel", 1);
        visible_pausePanel = false;
    }
}

void LevelUi::ResumeButton() {
    if (!player) player = Player::Instance;
    if (player) player->StartPlayerRun(0);
    eng::Time::hold(this, false);
    PausePanelStatus(false);
    TapToStartStatus(true);
    if (IsChaseLevel()) GameHooks::call(GameHooks::ResetFirstBoss);
}

void LevelUi::HomeButton() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript) savingScript->SaveAllData();
    eng::Log::info("Analytics: level " + std::to_string(levelNumber()) + " exit");
    if (savingScript) savingScript->openMapFromIdle = false;
    if (!player) player = Player::Instance;
    if (player) player->StartPlayerRun(0);
    eng::Time::hold(this, false);
    LevelUiHooks::loadScene(2, true);
}

void LevelUi::RevivePanelStatus(bool v) {
    if (v && !visible_revivePanel) {
        cancelInvoke("HideRevivePanel");
        ShowPanel(canvasGroup_revive, animator_revive, "Level_Window_Revive_Show");
        visible_revivePanel = true;
        if (level_UI_Window_Revive) level_UI_Window_Revive->SetUpWindow();
        if (level_HUD) level_HUD->HideTimer();
        if (TimeCounter::Instance) TimeCounter::Instance->StopTimer();
    } else if (!v && visible_revivePanel) {
        AudioHooks::sfx("window_close");
        if (animator_revive) animator_revive->play("Level_Window_Revive_Hide", 0, 0);
        invoke("HideRevivePanel", 1);
        visible_revivePanel = false;
    }
}

void LevelUi::GameOverPanelStatus(bool v) {
    ResetAnimator(animator_gameOver);
    if (v && !visible_gameOverPanel) {
        cancelInvoke("HideGameOverPanel");
        if (level_UI_Window_GameOver) level_UI_Window_GameOver->SetWindow();
        ShowPanel(canvasGroup_gameOver, animator_gameOver, "Level_Window_GameOver_Show");
        visible_gameOverPanel = true;
        AudioHooks::sfx("game_over");
        AudioHooks::call(AudioHooks::PlayJingle, AudioSettings::get().sceneMusic("gameOver", "jingle_gameover"));
        if (level_HUD) level_HUD->HideTimer();
        if (TimeCounter::Instance) TimeCounter::Instance->StopTimer();
        requestNativeAd("results");
    } else if (!v && visible_gameOverPanel) {
        AudioHooks::sfx("window_close");
        if (animator_gameOver) animator_gameOver->play("Level_Window_GameOver_Hide", 0, 0);
        invoke("HideGameOverPanel", 1);
        visible_gameOverPanel = false;
    }
}

void LevelUi::VictoryPanelStatus(bool v) {
    ResetAnimator(animator_victory);
    if (v && !visible_victoryPanel) {
        eng::Log::info("Analytics: level " + std::to_string(levelNumber()) + " complete");
        cancelInvoke("HideVictoryPanel");
        if (level_UI_Window_Victory && level_HUD)
            level_UI_Window_Victory->SetWindow(level_HUD->stars, level_HUD->carrots, level_HUD->chicks, level_HUD->coins);
        ShowPanel(canvasGroup_victory, animator_victory, "Level_Window_Victory_Show");
        visible_victoryPanel = true;
        AudioHooks::call(AudioHooks::PlayJingle, AudioSettings::get().sceneMusic("victory", "jingle_victory"));
        requestNativeAd("results");
    } else if (!v && visible_victoryPanel) {
        AudioHooks::sfx("window_close");
        if (animator_victory) animator_victory->play("Level_Window_Victory_Hide", 0, 0);
        invoke("HideVictoryPanel", 1);
        visible_victoryPanel = false;
    }
}

void LevelUi::HideGameOverPanel() { if (canvasGroup_gameOver) canvasGroup_gameOver->hide(); }
void LevelUi::HidePausePanel() { if (canvasGroup_pause) canvasGroup_pause->hide(); }
void LevelUi::HideRevivePanel() { if (canvasGroup_revive) canvasGroup_revive->hide(); }
void LevelUi::HideVictoryPanel() { if (canvasGroup_victory) canvasGroup_victory->hide(); }
