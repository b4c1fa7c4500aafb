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
class Level_Manager;
class Level_UI;
class Player;
class SavingScript;

class Level_UI_Window_Revive : public eng::Component {
public:
    static Level_UI_Window_Revive* Instance;

    SavingScript* savingScript = nullptr;
    Level_Manager* level_Manager = nullptr;
    Level_UI* level_UI = nullptr;
    Player* player = nullptr;

    eng::Text* text_continuePrice = nullptr;
    eng::Text* text_carrots = nullptr;
    eng::Slider* slider_time = nullptr;
    eng::Button* button_reviveCarrots = nullptr;
    eng::Button* button_reviveADS = nullptr;

    bool timerActive = false;
    int reviveTries = 1;

    void SetUpWindow();
    void StartTimer();
    void ReviveTimer();
    void ReviveByCarrots();
    void ButtonReviveAD();
    void ReviveByAD();

    // The current price: the level's base price times reviveTries.
    int Price() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void Revive();
    int levelNumber() const;

    float m_timeLeft = 0;  // the bar's value, kept apart from the bar's own clamping
};
