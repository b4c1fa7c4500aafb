#pragma once
// The level's heads-up display: the run timer text, the carrot and coin totals
// in a panel that slides in on a pick-up and out 2 s later, and three stars
// that fill as the level's stars are collected. It also keeps the level's own
// pick-up counts that the victory window reports.
#include "engine/Component.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng
class SavingScript;
class TimeCounter;

class LevelHud : public eng::Component {
public:
    static LevelHud* Instance;

    SavingScript* savingScript = nullptr;
    TimeCounter* timeCounter = nullptr;

    // Scene references (set by the level's UI builder).
    eng::GameObject* panelStars = nullptr;
    eng::GameObject* panelTexts = nullptr;
    eng::GameObject* starL = nullptr;
    eng::GameObject* starM = nullptr;
    eng::GameObject* starR = nullptr;
    eng::Text* textTimer = nullptr;
    eng::Text* textCarrots = nullptr;
    eng::Text* textCoins = nullptr;

    eng::Animator* panelStarsAnim = nullptr;
    eng::Animator* panelTextsAnim = nullptr;
    eng::Animator* starLAnim = nullptr;
    eng::Animator* starMAnim = nullptr;
    eng::Animator* starRAnim = nullptr;
    eng::Animator* textTimerAnim = nullptr;

    int stars = 0;
    int coins = 0;
    int carrots = 0;
    int chicks = 0;

    float starsPanelTimer = 0;
    float textsPanelTimer = 0;
    bool starsPanelHided = true;
    bool textsPanelHided = true;

    void addCarrot();
    void addCoin();
    void addStar();
    void addChick() { ++chicks; }

    void showTimer();
    void hideTimer();
    void showTextsPanel();
    void hideTextsPanel();
    void showStarsPanel();
    void hideStarsPanel();
    void resetTextsTimer() { textsPanelTimer = 0; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    eng::Routine fillStar(int n);
    void refreshCarrots();
    void refreshCoins();
    static void play(eng::Animator* anim, const char* state);

    int m_report = 0;
};
