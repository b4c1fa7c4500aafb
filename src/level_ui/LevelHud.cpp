/*
 * Shows the level's timer, pick-up totals and stars, and counts what was collected in this level.
 * Pick-ups reach it through hook slots that it fills in onCreate() and empties in onDestroy().
 * Each add method updates the counts and brings out a panel, and onUpdate() runs the countdowns
 * that slide the panels away again.
 */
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
    panelStarsAnim = animatorOf(panelStars);
    panelTextsAnim = animatorOf(panelTexts);
    starLAnim = animatorOf(starL);
    starMAnim = animatorOf(starM);
    starRAnim = animatorOf(starR);
    // The timer's animation may sit on the text or on the banner around it.
    if (textTimer) textTimerAnim = textTimer->gameObject().getComponentInParent<eng::Animator>();
    // The hooks look up Instance when called instead of holding this, so a call after the HUD has
    // gone does nothing.
    GameHooks::ResetTextsTimer = [] { if (Instance) Instance->resetTextsTimer(); };
    LevelContentHooks::AddCarrot = [] { if (Instance) Instance->addCarrot(); };
    LevelContentHooks::AddCoin = [] { if (Instance) Instance->addCoin(); };
    LevelContentHooks::AddStar = [] { if (Instance) Instance->addStar(); };
    LevelContentHooks::AddChick = [] { if (Instance) Instance->addChick(); };
    LevelContentHooks::HideTimer = [] { if (Instance) Instance->hideTimer(); };
    // This provider does hold this, so onDestroy() must remove it by the kept id.
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        r["hud"] = {{"stars", stars}, {"coins", coins}, {"carrots", carrots}, {"chicks", chicks}};
    });
}

void LevelHud::onDestroy() {
    eng::Report::removeProvider(m_report);
    // If another HUD has since become Instance, the hooks serve that one and must be left in
    // place.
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

// A missing animator is accepted, so a scene may leave out parts of the display.
void LevelHud::play(eng::Animator* anim, const char* state) {
    if (anim) anim->play(state, 0, 0);
}

void LevelHud::refreshCarrots() {
    if (!savingScript) savingScript = SavingScript::instance;
    // The text shows the record's running total, not this level's count.
    if (savingScript && textCarrots) textCarrots->setText(std::to_string(savingScript->carrots) + "<sprite=2>");
}

void LevelHud::refreshCoins() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript && textCoins) textCoins->setText(std::to_string(savingScript->coins) + "<sprite=0>");
}

void LevelHud::addCarrot() {
    // Every carrot is worth two.
    if (!savingScript) savingScript = SavingScript::instance;
    // Two counts move together: the record's total, which the panel shows, and the level's own,
    // which the victory window receives.
    if (savingScript) Tally::add(savingScript->carrots, 2);
    Tally::add(carrots, 2);
    refreshCarrots();
    // Each pick-up sets the countdown back to 2 s, so the panel stays out during a run of pick-ups
    // and slides in only once.
    textsPanelTimer = 2;
    if (textsPanelHided) showTextsPanel();
}

void LevelHud::addCoin() {
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript) Tally::add(savingScript->coins, 1);
    Tally::add(coins, 1);
    refreshCoins();
    textsPanelTimer = 2;
    if (textsPanelHided) showTextsPanel();
}

void LevelHud::addStar() {
    // Unlike carrots and coins, a star touches only the level's count here, not the record.
    ++stars;
    if (starsPanelHided) showStarsPanel();
    // A fourth star counts but has no slot to fill.
    if (stars >= 1 && stars <= 3) startRoutine(fillStar(stars - 1));
}

eng::Routine LevelHud::fillStar(int n) {
    // The countdown is 2 s and the fill waits 1 s, which leaves the panel out for about a second
    // after the star starts to fill. The second star arrives as n = 1 and fills the right slot.
    starsPanelTimer = 2;
    co_await eng::wait(1);
    // Left, right, then the big one in the middle.
    if (n == 0) play(starLAnim, "ui_star_small_fill");
    else if (n == 1) play(starRAnim, "ui_star_small_fill");
    else play(starMAnim, "ui_star_big_fill");
}

void LevelHud::showTimer() { play(textTimerAnim, "ui_text_timer_show"); }
void LevelHud::hideTimer() { play(textTimerAnim, "ui_text_timer_hide"); }

void LevelHud::showTextsPanel() {
    play(panelTextsAnim, "ui_panelTexts_Show");
    textsPanelHided = false;
}

void LevelHud::hideTextsPanel() {
    play(panelTextsAnim, "ui_panelTexts_Hide");
    // The flag makes onUpdate() play the hide animation once rather than on every frame after the
    // countdown ends.
    textsPanelHided = true;
}

void LevelHud::showStarsPanel() {
    play(panelStarsAnim, "ui_starsPanel_Show");
    starsPanelHided = false;
}

void LevelHud::hideStarsPanel() {
    play(panelStarsAnim, "ui_starsPanel_Hide");
    starsPanelHided = true;
}

void LevelHud::onUpdate() {
    const float dt = eng::Time::deltaTime();
    // Hiding happens on the first update that finds the countdown at or below zero.
    // resetTextsTimer() relies on the same rule: it sets zero and lets the next update hide the
    // panel.
    if (starsPanelTimer > 0) starsPanelTimer -= dt;
    else if (!starsPanelHided) hideStarsPanel();
    if (textsPanelTimer > 0) textsPanelTimer -= dt;
    else if (!textsPanelHided) hideTextsPanel();
    // The counter may not exist yet at onStart(), so the lookup repeats until it is found.
    if (!timeCounter) timeCounter = TimeCounter::Instance;
    if (timeCounter && textTimer) textTimer->setText(timeCounter->timerFormatted);
}
