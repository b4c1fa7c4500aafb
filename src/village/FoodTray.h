#pragma once
// The food tray: sixteen slots collected by sliding a finger over them (2 food
// each). Once all are taken a refill countdown runs in real time, across
// restarts and other scenes ("activeFoods", "refillTime", "DateString_Idle").
// The video button refills the tray at once when the video is watched.
#include <vector>

#include "engine/Component.h"

namespace eng {
class Animator;
class GameObject;
class Slider;
class Text;
}  // namespace eng
class FoodSlot;

class FoodTray : public eng::Component {
public:
    static constexpr int kSlots = 16;
    int activeFoods = kSlots;
    std::vector<FoodSlot*> foodSlots;
    int refillTimeStart = 300;
    int refillTime = 300;
    eng::GameObject* refillPanel = nullptr;
    bool refillPanelShowed = false;
    eng::Slider* sliderRefillTime = nullptr;
    eng::Text* textRefillTime = nullptr;
    bool panelShowed = false;

    void raycast();
    // `bonus`: the tray was just emptied by the player (2 food per built house).
    void showRefillPanel(bool bonus);
    void updateSlider();
    eng::Routine refillCounter();
    void refill();
    void refillByAd();
    void showPanel();
    void hidePanel();
    void togglePanel() { panelShowed ? hidePanel() : showPanel(); }
    void save();
    void load();
    int checkTimeOnIdle() const;
    bool counting() const { return m_counting; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    eng::Animator* m_anim = nullptr;
    int m_saveSub = 0, m_loadSub = 0;
    bool m_counting = false;
    eng::RoutineId m_countdown = 0;
};
