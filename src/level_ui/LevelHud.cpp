#include "level_ui/LevelHud.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "level/LevelContentHooks.h"
#include "level_ui/TimeCounter.h"
#include "platformer/GameHooks.h"
#include "progress/SavingScript.h"
#include "progress/Tally.h"

LevelHud* LevelHud::Instance = nullptr;

namespace {
eng::Animator* animatorOf(eng::GameObject* o) { return o ? o->getComponent<eng::Animator>() : nullptr; }
}  // namespace

void LevelHud::onCreate() {
    Instance = this;
    panel_stars_anim = animatorOf(panel_stars);
    panel_texts_anim = animatorOf(panel_texts);
    star_l_anim = animatorOf(star_l);
    star_m_anim = animatorOf(star_m);
    star_r_anim = animatorOf(star_r);
    // The timer's animation may sit on the text or on the banner around it.
    if (text_timer) text_timer_anim = text_timer->gameObject().getComponentInParent<eng::Animator>();
    GameHooks::ResetTextsTimer = [] { if (Instance) Instance->ResetTextsTimer(); };
    LevelContentHooks::AddCarrot = [] { if (Instance) Instance->AddCarrot(); };
    LevelContentHooks::AddCoin = [] { if (Instance) Instance->AddCoin(); };
    LevelContentHooks::AddStar = [] { if (Instance) Instance->AddStar(); };
    LevelContentHooks::AddChick = [] { if (Instance) Instance->AddChick(); };
    LevelContentHooks::HideTimer = [] { if (Instance) Instance->HideTimer(); };
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        r["hud"] = {{"stars", stars}, {"coins", coins}, {"carrots", carrots}, {"chicks", chicks}};
    });
}

void LevelHud::onDestroy() {
    eng::Report::removeProvider(m_report);
    if (Instance != this) return;
    Instance = nullptr;
    GameHooks::ResetTextsTimer = nullptr;
    for (auto* slot : {&LevelContentHooks::AddCarrot, &LevelContentHooks::AddCoin, &LevelContentHooks::AddStar,
                       &LevelContentHooks::AddChick, &LevelContentHooks::HideTimer})
        *slot = nullptr;
}

void LevelHud::onStart() {
    savingScript = SavingScript::instance;
    timeCounter = TimeCounter::Instance;
    refreshCarrots();
    refreshCoins();
}

void LevelHud::play(eng::Animator* anim, const char* state) {
    if (anim) anim->play(state, 0, 0);
}

void LevelHud::refreshCarrots() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript && text_carrots) text_carrots->setText(std::to_string(savingScript->carrots) + "<sprite=2>");
}

void LevelHud::refreshCoins() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript && text_coins) text_coins->setText(std::to_string(savingScript->coins) + "<sprite=0>");
}

void LevelHud::AddCarrot() {
    // Every carrot is worth two.
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript) Tally::add(savingScript->carrots, 2);
    Tally::add(carrots, 2);
    refreshCarrots();
    textsPanelTimer = 2;
    if (textsPanelHided) ShowTextsPanel();
}

void LevelHud::AddCoin() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript) Tally::add(savingScript->coins, 1);
    Tally::add(coins, 1);
    refreshCoins();
    textsPanelTimer = 2;
    if (textsPanelHided) ShowTextsPanel();
}

void LevelHud::AddStar() {
    ++stars;
    if (starsPanelHided) ShowStarsPanel();
    // A fourth star counts but has no slot to fill.
    if (stars >= 1 && stars <= 3) startRoutine(FillStar(stars - 1));
}

eng::Routine LevelHud::FillStar(int n) {
    starsPanelTimer = 2;
    co_await eng::wait(1);
    // Left, right, then the big one in the middle.
    if (n == 0) play(star_l_anim, "ui_star_small_fill");
    else if (n == 1) play(star_r_anim, "ui_star_small_fill");
    else play(star_m_anim, "ui_star_big_fill");
}

void LevelHud::ShowTimer() { play(text_timer_anim, "ui_text_timer_show"); }
void LevelHud::HideTimer() { play(text_timer_anim, "ui_text_timer_hide"); }

void LevelHud::ShowTextsPanel() {
    play(panel_texts_anim, "ui_panelTexts_Show");
    textsPanelHided = false;
}

void LevelHud::HideTextsPanel() {
    play(panel_texts_anim, "ui_panelTexts_Hide");
    textsPanelHided = true;
}

void LevelHud::ShowStarsPanel() {
    play(panel_stars_anim, "ui_starsPanel_Show");
    starsPanelHided = false;
}

void LevelHud::HideStarsPanel() {
    play(panel_stars_anim, "ui_starsPanel_Hide");
    starsPanelHided = true;
}

void LevelHud::onUpdate() {
    const float dt = eng::Time::deltaTime();
    if (starsPanelTimer > 0) starsPanelTimer -= dt;
    else if (!starsPanelHided) HideStarsPanel();
    if (textsPanelTimer > 0) textsPanelTimer -= dt;
    else if (!textsPanelHided) HideTextsPanel();
    if (!timeCounter) timeCounter = TimeCounter::Instance;
    if (timeCounter && text_timer) text_timer->setText(timeCounter->timerFormatted);
}
