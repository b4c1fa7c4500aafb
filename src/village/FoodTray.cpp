/*
 * Runs the food tray as a cycle: onUpdate() collects the slots under the finger, the last one
 * opens the refill panel, refillCounter() counts down second by second, and refill() fills the
 * slots and resets the timer. activeFoods must match the number of uncollected slots, since it
 * alone decides when the tray is empty. Saving and loading hang on SavingScript's events, and
 * load() takes the time away off a running countdown.
 */
#include "village/FoodTray.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"
#include "village/AwayTime.h"
#include "village/FoodSlot.h"
#include "village/VillageHooks.h"
#include "village/VillageScreen.h"
#include "progress/Tally.h"

void FoodTray::onCreate() {
    m_anim = gameObject().getComponent<eng::Animator>();
    refillTime = refillTimeStart;
    bindMethod("Refill", [this] { refill(); });
    // collect() lowers activeFoods through this pointer, so a slot added later without it would
    // never count towards an empty tray.
    for (FoodSlot* s : foodSlots) s->tray = this;
}

void FoodTray::onEnable() {
    m_saveSub = SavingScript::saveAllDataEvent.add([this] { save(); });
    m_loadSub = SavingScript::loadAllDataEvent.add([this] { load(); });
}

void FoodTray::onDisable() {
    SavingScript::saveAllDataEvent.remove(m_saveSub);
    SavingScript::loadAllDataEvent.remove(m_loadSub);
}

void FoodTray::onUpdate() { raycast(); }

void FoodTray::raycast() {
    if (!panelShowed || !eng::Input::pointerHeld() || eng::Input::touchCount() > 1) return;
    if (VillageHooks::TitleUp && VillageHooks::TitleUp()) return;
    const eng::Vec2 p = eng::Input::pointerPosition();
    for (FoodSlot* s : foodSlots) {
        if (s->collected) continue;
        const auto* rt = s->gameObject().getComponent<eng::RectTransform>();
        const eng::Rect r = rt->screenRect();
        if (p.x >= r.minX && p.x <= r.maxX && p.y >= r.minY && p.y <= r.maxY) s->collect();
    }
    // Reached on every frame the finger is held, even after the tray is empty; refillPanelShowed
    // makes the repeated calls return before the bonus is paid again.
    if (activeFoods <= 0) showRefillPanel(true);
    if (VillageScreen::Instance) VillageScreen::Instance->updateTexts();
}

void FoodTray::showRefillPanel(bool bonus) {
    if (refillPanelShowed) return;
    refillPanelShowed = true;
    SavingScript* r = SavingScript::instance;
    // With 3 built houses the bonus is 6 food. load() passes false, so reopening an unfinished
    // countdown does not pay it twice.
    if (bonus && r) Tally::add(r->food, 2 * int64_t(r->buildedHouses));
    updateSlider();
    if (refillPanel) refillPanel->setActive(true);
    if (!m_counting) m_countdown = startRoutine(refillCounter());
}

eng::Routine FoodTray::refillCounter() {
    m_counting = true;
    if (refillTime <= 0) {
        refill();
        co_return;
    }
    while (m_counting) {
        co_await eng::wait(1.0f);
        // refill() may have run during the wait and cleared m_counting; the old countdown must not
        // go on to shorten the freshly reset time.
        if (!m_counting) co_return;
        refillTime = std::max(0, refillTime - 1);
        updateSlider();
        if (refillTime <= 0) {
            refill();
            co_return;
        }
    }
}

void FoodTray::updateSlider() {
    const int t = std::max(0, refillTime);
    if (sliderRefillTime) {
        sliderRefillTime->minValue = 0;
        sliderRefillTime->maxValue = float(refillTimeStart);
        sliderRefillTime->setValue(float(t));
    }
    char buf[32];
    // 300 seconds read 05:00 and 75 read 01:15.
    std::snprintf(buf, sizeof buf, "%02d:%02d", t / 60, t % 60);
    if (textRefillTime) textRefillTime->setText(buf);
}

void FoodTray::refill() {
    if (m_counting) {
        m_counting = false;
        stopRoutine(m_countdown);
    }
    // load() may have booked a delayed refill; left pending, it would fill the tray a second time.
    cancelInvoke("Refill");
    if (refillPanel) refillPanel->setActive(false);
    refillPanelShowed = false;
    activeFoods = kSlots;
    refillTime = refillTimeStart;
    updateSlider();
    for (FoodSlot* s : foodSlots) s->setCollected(false);
}

void FoodTray::refillByAd() {
    if (!refillPanelShowed) return;
    // A watched video refills the tray at once (the facade calls Refill).
    if (VillageHooks::ShowRewardedVideo) VillageHooks::ShowRewardedVideo("rewarded_food");
}

void FoodTray::showPanel() {
    if (panelShowed) return;
    panelShowed = true;
    gameObject().setActive(true);
    if (m_anim) m_anim->play("StoreShow", 0, 0);
    if (auto* g = gameObject().getComponent<eng::CanvasGroup>()) g->show();
}

void FoodTray::hidePanel() {
    if (!panelShowed) return;
    panelShowed = false;
    if (m_anim) m_anim->play("StoreHide", 0, 0);
    if (auto* g = gameObject().getComponent<eng::CanvasGroup>()) g->hide();
}

void FoodTray::save() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->saveInt(activeFoods, "activeFoods");
    r->saveInt(refillTime, "refillTime");
    // HouseSite::load() reads this moment too, so it also decides how far the houses' production
    // has moved on.
    SaveSystem::setString("DateString_Idle", AwayTime::nowText());
}

void FoodTray::load() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    activeFoods = std::clamp(r->loadInt("activeFoods", kSlots), 0, kSlots);
    refillTime = std::clamp(r->loadInt("refillTime", refillTimeStart), 0, refillTimeStart);
    // Only the number of slots left is saved, not which ones. With 10 left, the first 6 slots come
    // back as collected whatever the player had taken.
    for (size_t i = 0; i < foodSlots.size(); ++i) foodSlots[i]->setCollected(int(i) < kSlots - activeFoods);
    if (activeFoods > 0) return;
    // With 200 s saved, 50 s away leave 150 s on the countdown, while 250 s away give -50 and the
    // tray refills a second later.
    const int t = refillTime - checkTimeOnIdle();
    if (t < 1) {
        refillTime = 0;
        invoke("Refill", 1.0f);
    } else {
        refillTime = t;
        showRefillPanel(false);
    }
}

int FoodTray::checkTimeOnIdle() const {
    if (!SaveSystem::hasKey("DateString_Idle")) return 0;
    return AwayTime::secondsSince(SaveSystem::iString("DateString_Idle", ""));
}
