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

    eng::GameObject* starL = nullptr;
    eng::GameObject* starM = nullptr;
    eng::GameObject* starR = nullptr;
    eng::Animator* starLAnim = nullptr;
    eng::Animator* starMAnim = nullptr;
    eng::Animator* starRAnim = nullptr;
    eng::Button* x2ADButton = nullptr;
    eng::Button* buttonNext = nullptr;  // what Space/Enter presses
    eng::Button* buttonRate = nullptr;  // the same on the rating panel

    int starsCollected = 0;
    int coinsCollected = 0;
    int carrotsCollected = 0;
    int chicksCollected = 0;

    eng::Text* textCarrots = nullptr;
    eng::Text* textCoins = nullptr;
    eng::Text* textChicks = nullptr;
    eng::Text* textTimer = nullptr;
    eng::Text* textTimerBest = nullptr;
    eng::GameObject* timerBestBadge = nullptr;
    eng::GameObject* panelRate = nullptr;
    eng::CanvasGroup* cgPanelRate = nullptr;

    void setWindow(int stars, int carrots, int chicks, int coins);
    void x2CarrotsbyAd();
    void updateWindowX2Carrots();
    void restart();
    void home();
    void nextLevel();
    void rateGame();
    void exitRateWindow();

    // Whether the rating panel is up (Space/Enter then answers there).
    bool ratePanelShown() const { return m_rateShown; }
    // Whether leaving level `level` by Next goes to the world map (a world's
    // closed lock, or the last level).
    static bool goesToMap(int level, const SavingScript& record);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onDestroy() override;

private:
    eng::Routine fillStars(int n);
    eng::Routine buttons();
    void recordVictory();
    void recordGains();
    void keepShownVictory();
    void nextLevelPath();
    void unactiveRatePanel();
    int levelNumber() const;
    bool beginLeaving();

    bool m_rateShown = false;
    bool m_leaving = false;
    bool m_shown = false;     // setWindow filled the window: the player has seen the win
    bool m_recorded = false;  // this win's stars, completion and chicks are in the record
    uint64_t m_leavingSub = 0;
};
