#pragma once
// The revive offer after a death: pay carrots at a price that rises with each
// paid revive, or watch a rewarded video, before the countdown bar runs out
// and the game-over window opens.
#include "engine/Component.h"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng
class LevelManager;
class LevelUi;
class Player;
class SavingScript;

class ReviveWindow : public eng::Component {
public:
    static ReviveWindow* Instance;
    static inline int paidThisRun = 0;  // revives bought with carrots since the program started (the report's)

    SavingScript* savingScript = nullptr;
    LevelManager* levelManager = nullptr;
    LevelUi* levelUi = nullptr;
    Player* player = nullptr;

    eng::Text* textContinuePrice = nullptr;
    eng::Text* textCarrots = nullptr;
    eng::Slider* sliderTime = nullptr;
    eng::Button* buttonReviveCarrots = nullptr;
    eng::Button* buttonReviveAds = nullptr;

    bool timerActive = false;
    int reviveTries = 1;

    void setUpWindow();
    void startTimer();
    void reviveTimer();
    void reviveByCarrots();
    void buttonReviveAd();
    void reviveByAd();

    // The current price: the level's base price times reviveTries.
    int price() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void revive();
    int levelNumber() const;

    float m_timeLeft = 0;  // the bar's value, kept apart from the bar's own clamping
};
