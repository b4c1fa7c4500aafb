#pragma once
// The level scene's window manager: the tap-to-start, pause, revive, game-over
// and victory panels beside the HUD. It starts the run on a tap, pauses and
// resumes the game (the back key too), and fits the canvas to the screen.
#include "engine/Component.h"

namespace eng {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace eng
class LevelHud;
class GameOverWindow;
class ReviveWindow;
class VictoryWindow;
class Player;
class SavingScript;
class SoundManager;

class LevelUi : public eng::Component {
public:
    static LevelUi* Instance;

    SavingScript* savingScript = nullptr;
    SoundManager* soundManager = nullptr;
    Player* player = nullptr;

    // Scene references (set by the level's UI builder).
    eng::GameObject* panel_hud = nullptr;
    eng::GameObject* panel_gameOver = nullptr;
    eng::GameObject* panel_pause = nullptr;
    eng::GameObject* panel_revive = nullptr;
    eng::GameObject* panel_victory = nullptr;
    eng::GameObject* panel_tapToStart = nullptr;
    eng::Button* button_resume = nullptr;

    // Taken from the panels at creation.
    eng::CanvasGroup* canvasGroup_hud = nullptr;
    eng::CanvasGroup* canvasGroup_gameOver = nullptr;
    eng::CanvasGroup* canvasGroup_pause = nullptr;
    eng::CanvasGroup* canvasGroup_revive = nullptr;
    eng::CanvasGroup* canvasGroup_victory = nullptr;
    eng::Animator* animator_hud = nullptr;
    eng::Animator* animator_gameOver = nullptr;
    eng::Animator* animator_pause = nullptr;
    eng::Animator* animator_revive = nullptr;
    eng::Animator* animator_victory = nullptr;
    eng::Animator* animator_tapToStart = nullptr;
    ReviveWindow* level_UI_Window_Revive = nullptr;
    VictoryWindow* level_UI_Window_Victory = nullptr;
    GameOverWindow* level_UI_Window_GameOver = nullptr;
    LevelHud* level_HUD = nullptr;
    eng::Canvas* canvasScaler = nullptr;

    bool visible_gameOverPanel = false;
    bool visible_pausePanel = false;
    bool visible_revivePanel = false;
    bool visible_victoryPanel = false;
    bool visible_tapTostartPanel = false;
    bool gamePaused = false;
    bool spawnFromCheckpoint = false;
    int oldDir = 0;

    void TapToStartStatus(bool v);
    void PausePanelStatus(bool v);
    void RevivePanelStatus(bool v);
    void GameOverPanelStatus(bool v);
    void VictoryPanelStatus(bool v);

    void PauseButton();
    void ResumeButton();
    void HomeButton();

    // The record names the level being played as the one this scene holds: every
    // way into a level (the map's play button, Next, Restart, a start straight in
    // a level, the menu stand-in) comes through here, so stars, best times,
    // restarts and revives all follow the scene that is played.
    static void NameLevelBeingPlayed();
    // The spawn checkpoint's direction, 1 without one.
    static int SpawnDirection();
    // What starts the run on the tap-to-start panel: a tap, the jump key or Enter.
    static bool StartPressed();
    // Keeps the canvas and the main camera fitted to the screen's aspect.
    void AdaptCanvas();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void StartRun();
    void PlayerStart();
    void HideTapToStartPanel();
    void HideGameOverPanel();
    void HidePausePanel();
    void HideRevivePanel();
    void HideVictoryPanel();
    static void ShowPanel(eng::CanvasGroup* group, eng::Animator* anim, const char* state);
    static void ResetAnimator(eng::Animator* anim);
    static bool IsChaseLevel();

    int m_report = 0;
};
