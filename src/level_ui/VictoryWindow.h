#pragma once
// The victory window: fills the stars won, shows the level's gains, the run time
// and the best time (kept at once), and offers doubling the carrots by a video,
// a replay, the world map or the next level. Leaving by the map or the next
// level records the victory and saves, and so does closing the game or sending it
// to the background with the window up. After level 0 the rating panel comes first.
#include <cstdint>

#include "engine/Component.h"

namespace eng {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace eng
class SavingScript;
class TimeCounter;

class VictoryWindow : public eng::Component {
public:
    static VictoryWindow* Instance;

    SavingScript* savingScript = nullptr;
    TimeCounter* timeCounter = nullptr;

    eng::GameObject* star_l = nullptr;
    eng::GameObject* star_m = nullptr;
    eng::GameObject* star_r = nullptr;
    eng::Animator* star_l_anim = nullptr;
    eng::Animator* star_m_anim = nullptr;
    eng::Animator* star_r_anim = nullptr;
    eng::Button* x2ADButton = nullptr;
    eng::Button* button_next = nullptr;  // what Space/Enter presses
    eng::Button* button_rate = nullptr;  // the same on the rating panel

    int starsCollected = 0;
    int coinsCollected = 0;
    int carrotsCollected = 0;
    int chicksCollected = 0;

    eng::Text* text_carrots = nullptr;
    eng::Text* text_coins = nullptr;
    eng::Text* text_chicks = nullptr;
    eng::Text* text_timer = nullptr;
    eng::Text* text_timer_best = nullptr;
    eng::GameObject* timer_best_badge = nullptr;
    eng::GameObject* panel_rate = nullptr;
    eng::CanvasGroup* cg_panel_rate = nullptr;

    void SetWindow(int stars, int carrots, int chicks, int coins);
    void X2CarrotsbyAD();
    void UpdateWindowX2Carrots();
    void Restart();
    void Home();
    void NextLevel();
    void RateGame();
    void ExitRateWindow();

    // Whether the rating panel is up (Space/Enter then answers there).
    bool ratePanelShown() const { return m_rateShown; }
    // Whether leaving level `level` by Next goes to the world map (a world's
    // closed lock, or the last level).
    static bool GoesToMap(int level, const SavingScript& record);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onDestroy() override;

private:
    eng::Routine FillStars(int n);
    eng::Routine Buttons();
    void RecordVictory();
    void RecordGains();
    void KeepShownVictory();
    void NextLevelPath();
    void UnactiveRatePanel();
    int levelNumber() const;
    bool beginLeaving();

    bool m_rateShown = false;
    bool m_leaving = false;
    bool m_shown = false;     // SetWindow filled the window: the player has seen the win
    bool m_recorded = false;  // this win's stars, completion and chicks are in the record
    uint64_t m_leavingSub = 0;
};
