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
    eng::GameObject* panelHud = nullptr;
    eng::GameObject* panelGameOver = nullptr;
    eng::GameObject* panelPause = nullptr;
    eng::GameObject* panelRevive = nullptr;
    eng::GameObject* panelVictory = nullptr;
    eng::GameObject* panelTapToStart = nullptr;
    eng::Button* buttonResume = nullptr;

    // Taken from the panels at creation.
    eng::CanvasGroup* canvasGroupHud = nullptr;
    eng::CanvasGroup* canvasGroupGameOver = nullptr;
    eng::CanvasGroup* canvasGroupPause = nullptr;
    eng::CanvasGroup* canvasGroupRevive = nullptr;
    eng::CanvasGroup* canvasGroupVictory = nullptr;
    eng::Animator* animatorHud = nullptr;
    eng::Animator* animatorGameOver = nullptr;
    eng::Animator* animatorPause = nullptr;
    eng::Animator* animatorRevive = nullptr;
    eng::Animator* animatorVictory = nullptr;
    eng::Animator* animatorTapToStart = nullptr;
    ReviveWindow* levelUiWindowRevive = nullptr;
    VictoryWindow* levelUiWindowVictory = nullptr;
    GameOverWindow* levelUiWindowGameOver = nullptr;
    LevelHud* levelHud = nullptr;
    eng::Canvas* canvasScaler = nullptr;

    bool visibleGameOverPanel = false;
    bool visiblePausePanel = false;
    bool visibleRevivePanel = false;
    bool visibleVictoryPanel = false;
    bool visibleTapTostartPanel = false;
    bool gamePaused = false;
    bool spawnFromCheckpoint = false;
    int oldDir = 0;

    void tapToStartStatus(bool v);
    void pausePanelStatus(bool v);
    void revivePanelStatus(bool v);
    void gameOverPanelStatus(bool v);
    void victoryPanelStatus(bool v);

    void pauseButton();
    void resumeButton();
    void homeButton();

    // The record names the level being played as the one this scene holds: every
    // way into a level (the map's play button, Next, Restart, a start straight in
    // a level, the menu stand-in) comes through here, so stars, best times,
    // restarts and revives all follow the scene that is played.
    static void nameLevelBeingPlayed();
    // The spawn checkpoint's direction, 1 without one.
    static int spawnDirection();
    // What starts the run on the tap-to-start panel: a tap, the jump key or Enter.
    static bool startPressed();
    // Keeps the canvas and the main camera fitted to the screen's aspect.
    void adaptCanvas();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void startRun();
    void playerStart();
    void hideTapToStartPanel();
    void hideGameOverPanel();
    void hidePausePanel();
    void hideRevivePanel();
    void hideVictoryPanel();
    static void showPanel(eng::CanvasGroup* group, eng::Animator* anim, const char* state);
    static void resetAnimator(eng::Animator* anim);
    static bool isChaseLevel();

    int m_report = 0;
};
