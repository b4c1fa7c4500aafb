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
    bindMethod("Refill", [this] { Refill(); });
    for (FoodSlot* s : foodSlots) s->tray = this;
}

void FoodTray::onEnable() {
    m_saveSub = SavingScript::saveAllDataEvent.add([this] { Save(); });
    m_loadSub = SavingScript::loadAllDataEvent.add([this] { Load(); });
}

void FoodTray::onDisable() {
    SavingScript::saveAllDataEvent.remove(m_saveSub);
    SavingScript::loadAllDataEvent.remove(m_loadSub);
}

void FoodTray::onUpdate() { Raycast(); }

void FoodTray::Raycast() {
    if (!panelShowed || !eng::Input::pointerHeld() || eng::Input::touchCount() > 1) return;
    if (VillageHooks::TitleUp && VillageHooks::TitleUp()) return;
    const eng::Vec2 p = eng::Input::pointerPosition();
    for (FoodSlot* s : foodSlots) {
        if (s->collected) continue;
        const auto* rt = s->gameObject().getComponent<eng::RectTransform>();
        const eng::Rect r = rt->screenRect();
        if (p.x >= r.minX && p.x <= r.maxX && p.y >= r.minY && p.y <= r.maxY) s->Collect();
    }
    if (activeFoods <= 0) ShowRefillPanel(true);
    if (VillageScreen::Instance) VillageScreen::Instance->UpdateTexts();
}

void FoodTray::ShowRefillPanel(bool bonus) {
    if (refillPanelShowed) return;
    refillPanelShowed = true;
    SavingScript* r = SavingScript::instance;
    if (bonus && r) Tally::add(r->food, 2 * int64_t(r->buildedHouses));
    UpdateSlider();
    if (refillPanel) refillPanel->setActive(true);
    if (!m_counting) m_countdown = startRoutine(RefillCounter());
}

eng::Routine FoodTray::RefillCounter() {
    m_counting = true;
    if (refillTime <= 0) {
        Refill();
        co_return;
    }
    while (m_counting) {
        co_await eng::wait(1.0f);
        if (!m_counting) co_return;
        refillTime = std::max(0, refillTime - 1);
        UpdateSlider();
        if (refillTime <= 0) {
            Refill();
            co_return;
        }
    }
}

void FoodTray::UpdateSlider() {
    const int t = std::max(0, refillTime);
    if (slider_refillTime) {
        slider_refillTime->minValue = 0;
        slider_refillTime->maxValue = float(refillTimeStart);
        slider_refillTime->setValue(float(t));
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", t / 60, t % 60);
    if (text_refillTime) text_refillTime->setText(buf);
}

void FoodTray::Refill() {
    if (m_counting) {
        m_counting = false;
        stopRoutine(m_countdown);
    }
    cancelInvoke("Refill");
    if (refillPanel) refillPanel->setActive(false);
    refillPanelShowed = false;
    activeFoods = kSlots;
    refillTime = refillTimeStart;
    UpdateSlider();
    for (FoodSlot* s : foodSlots) s->SetCollected(false);
}

void FoodTray::RefillByAD() {
    if (!refillPanelShowed) return;
    // A watched video refills the tray at once (the facade calls Refill).
    if (VillageHooks::ShowRewardedVideo) VillageHooks::ShowRewardedVideo("rewarded_food");
}

void FoodTray::ShowPanel() {
    if (panelShowed) return;
    panelShowed = true;
    gameObject().setActive(true);
    if (m_anim) m_anim->play("StoreShow", 0, 0);
    if (auto* g = gameObject().getComponent<eng::CanvasGroup>()) g->show();
}

void FoodTray::HidePanel() {
    if (!panelShowed) return;
    panelShowed = false;
    if (m_anim) m_anim->play("StoreHide", 0, 0);
    if (auto* g = gameObject().getComponent<eng::CanvasGroup>()) g->hide();
}

void FoodTray::Save() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->SaveInt(activeFoods, "activeFoods");
    r->SaveInt(refillTime, "refillTime");
    SaveSystem::SetString("DateString_Idle", AwayTime::nowText());
}

void FoodTray::Load() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    activeFoods = std::clamp(r->LoadInt("activeFoods", kSlots), 0, kSlots);
    refillTime = std::clamp(r->LoadInt("refillTime", refillTimeStart), 0, refillTimeStart);
    for (size_t i = 0; i < foodSlots.size(); ++i) foodSlots[i]->SetCollected(int(i) < kSlots - activeFoods);
    if (activeFoods > 0) return;
    const int t = refillTime - CheckTimeOnIdle();
    if (t < 1) {
        refillTime = 0;
        invoke("Refill", 1.0f);
    } else {
        refillTime = t;
        ShowRefillPanel(false);
    }
}

int FoodTray::CheckTimeOnIdle() const {
    if (!SaveSystem::HasKey("DateString_Idle")) return 0;
    return AwayTime::secondsSince(SaveSystem::iString("DateString_Idle", ""));
}
