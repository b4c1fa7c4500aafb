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
    eng::GameObject* panel_stars = nullptr;
    eng::GameObject* panel_texts = nullptr;
    eng::GameObject* star_l = nullptr;
    eng::GameObject* star_m = nullptr;
    eng::GameObject* star_r = nullptr;
    eng::Text* text_timer = nullptr;
    eng::Text* text_carrots = nullptr;
    eng::Text* text_coins = nullptr;

    eng::Animator* panel_stars_anim = nullptr;
    eng::Animator* panel_texts_anim = nullptr;
    eng::Animator* star_l_anim = nullptr;
    eng::Animator* star_m_anim = nullptr;
    eng::Animator* star_r_anim = nullptr;
    eng::Animator* text_timer_anim = nullptr;

    int stars = 0;
    int coins = 0;
    int carrots = 0;
    int chicks = 0;

    float starsPanelTimer = 0;
    float textsPanelTimer = 0;
    bool starsPanelHided = true;
    bool textsPanelHided = true;

    void AddCarrot();
    void AddCoin();
    void AddStar();
    void AddChick() { ++chicks; }

    void ShowTimer();
    void HideTimer();
    void ShowTextsPanel();
    void HideTextsPanel();
    void ShowStarsPanel();
    void HideStarsPanel();
    void ResetTextsTimer() { textsPanelTimer = 0; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    eng::Routine FillStar(int n);
    void refreshCarrots();
    void refreshCoins();
    static void play(eng::Animator* anim, const char* state);

    int m_report = 0;
};
