#include "village/FurnishingRoom.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/SavingScript.h"
#include "village/CounterText.h"
#include "village/VillageAudio.h"
#include "village/VillageHooks.h"

void FurnishingRoom::onCreate() { Instance = this; }
void FurnishingRoom::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FurnishingRoom::onEnable() {
    m_report = eng::Report::addProvider([this](nlohmann::json& rep) {
        nlohmann::json flags = nlohmann::json::array();
        for (int i = 0; i < 9; ++i) flags.push_back(bought(i));
        const SavingScript* r = SavingScript::instance;
        rep["room"] = {{"bought", flags}, {"percent", percent()}, {"carrots", r ? r->carrots : 0},
                      {"store", storeWindowShowed}};
    });
}
void FurnishingRoom::onDisable() { eng::Report::removeProvider(m_report); }

void FurnishingRoom::onStart() {
    PopulateList();
    UpdateTexts();
    UpdateSliders();
    for (size_t i = 0; i < furnitures.size(); ++i) CheckIfFurnitureActive(int(i));
    VillageAudio::music();
}

void FurnishingRoom::PopulateList() {
    ren_furnitures.clear();
    for (eng::GameObject* f : furnitures) ren_furnitures.push_back(f ? f->getComponent<eng::SpriteRenderer>() : nullptr);
}

bool FurnishingRoom::bought(int i) const {
    const SavingScript* r = SavingScript::instance;
    return r && i >= 0 && size_t(i) < r->furnituresUnlocked.size() && r->furnituresUnlocked[size_t(i)] == 1;
}

void FurnishingRoom::CheckIfFurnitureActive(int i) {
    if (i < 0 || size_t(i) >= ren_furnitures.size() || !ren_furnitures[size_t(i)]) return;
    const SavingScript* r = SavingScript::instance;
    const bool on = r && size_t(i) < r->furnituresUnlocked.size() && r->furnituresUnlocked[size_t(i)] != 0;
    const auto& list = on ? sprite_furnitures_active : sprite_furnitures_inactive;
    if (size_t(i) < list.size()) ren_furnitures[size_t(i)]->sprite = list[size_t(i)];
}

void FurnishingRoom::UpdateTexts() {
    const SavingScript* r = SavingScript::instance;
    if (!r) return;
    CounterText::show(text_coins, m_counterText, r->coins, 0);
    CounterText::show(text_carrots, m_counterText, r->carrots, 2);
}

int FurnishingRoom::percent() const {
    int n = 0;
    for (int i = 0; i < 9; ++i) n += bought(i) ? 1 : 0;
    const float max = slider_room_0 && slider_room_0->maxValue > 0 ? slider_room_0->maxValue : 9.0f;
    return int(float(n) / max * 100.0f);
}

void FurnishingRoom::UpdateSliders() {
    int n = 0;
    for (int i = 0; i < 9; ++i) n += bought(i) ? 1 : 0;
    if (slider_room_0) slider_room_0->setValue(float(n));
    if (text_slider_0) text_slider_0->setText(std::to_string(percent()) + "%");
    const float max = slider_room_0 ? slider_room_0->maxValue : 9.0f;
    if (float(n) == max && VillageHooks::ReportAchievement) VillageHooks::ReportAchievement(achievementId);
}

void FurnishingRoom::UnlockFurniture(int i) {
    SavingScript* r = SavingScript::instance;
    if (!r || i < 0) return;
    if (size_t(i) >= r->furnituresUnlocked.size()) r->furnituresUnlocked.resize(size_t(i) + 1, 0);
    r->furnituresUnlocked[size_t(i)] = 1;
    CheckIfFurnitureActive(i);
    UpdateTexts();
    m_flash = 0.3f;
    UpdateSliders();
    r->SaveAllData();
    VillageAudio::play("Purchase");
}

void FurnishingRoom::onUpdate() {
    if (sliderFill) {
        m_flash = std::max(0.0f, m_flash - eng::Time::unscaledDeltaTime());
        if (auto* img = sliderFill->getComponent<eng::Image>()) img->color = m_flash > 0 ? eng::Color{1, 1, 1, 1} : eng::Color{1, 0.75f, 0.25f, 1};
    }
    if (eng::Input::backPressed()) {
        if (storeWindowShowed) {  // the store goes first, the room stays
            if (VillageHooks::CloseStore) VillageHooks::CloseStore();
            else storeWindowShowed = false;
            return;
        }
        Exit();
    }
}

void FurnishingRoom::Exit() {
    if (SavingScript* r = SavingScript::instance) r->SaveAllData();
    if (VillageHooks::LoadScene) VillageHooks::LoadScene(kVillageScene);
}
