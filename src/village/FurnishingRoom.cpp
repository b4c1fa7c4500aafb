/*
 * Shows which furniture the player owns and records new purchases. The truth lies in
 * SavingScript's furnituresUnlocked list; pictures, bar and percentage are all worked out from it.
 * onStart() draws the whole room, and unlockFurniture(), called by a FurnitureButton once the
 * carrots are paid, marks one piece, redraws what changed and saves. Index i means the same piece
 * in the furniture list, both picture lists and the saved list, so their orders must agree.
 */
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
    populateList();
    updateTexts();
    updateSliders();
    for (size_t i = 0; i < furnitures.size(); ++i) checkIfFurnitureActive(int(i));
    VillageAudio::music();
}

void FurnishingRoom::populateList() {
    renFurnitures.clear();
    // A missing object still gets a null entry, because skipping it would shift the pieces after
    // it onto the wrong pictures.
    for (eng::GameObject* f : furnitures) renFurnitures.push_back(f ? f->getComponent<eng::SpriteRenderer>() : nullptr);
}

bool FurnishingRoom::bought(int i) const {
    const SavingScript* r = SavingScript::instance;
    // A saved list shorter than the room counts its absent entries as not bought.
    return r && i >= 0 && size_t(i) < r->furnituresUnlocked.size() && r->furnituresUnlocked[size_t(i)] == 1;
}

void FurnishingRoom::checkIfFurnitureActive(int i) {
    if (i < 0 || size_t(i) >= renFurnitures.size() || !renFurnitures[size_t(i)]) return;
    const SavingScript* r = SavingScript::instance;
    const bool on = r && size_t(i) < r->furnituresUnlocked.size() && r->furnituresUnlocked[size_t(i)] != 0;
    const auto& list = on ? spriteFurnituresActive : spriteFurnituresInactive;
    if (size_t(i) < list.size()) renFurnitures[size_t(i)]->sprite = list[size_t(i)];
}

void FurnishingRoom::updateTexts() {
    const SavingScript* r = SavingScript::instance;
    if (!r) return;
    CounterText::show(textCoins, m_counterText, r->coins, 0);
    CounterText::show(textCarrots, m_counterText, r->carrots, 2);
}

int FurnishingRoom::percent() const {
    int n = 0;
    for (int i = 0; i < 9; ++i) n += bought(i) ? 1 : 0;
    const float max = sliderRoom0 && sliderRoom0->maxValue > 0 ? sliderRoom0->maxValue : 9.0f;
    // The fraction is cut off, not rounded: 4 of 9 pieces show 44%.
    return int(float(n) / max * 100.0f);
}

void FurnishingRoom::updateSliders() {
    int n = 0;
    for (int i = 0; i < 9; ++i) n += bought(i) ? 1 : 0;
    if (sliderRoom0) sliderRoom0->setValue(float(n));
    if (textSlider0) textSlider0->setText(std::to_string(percent()) + "%");
    const float max = sliderRoom0 ? sliderRoom0->maxValue : 9.0f;
    // This runs on every refresh, also from onStart(), so entering an already full room reports
    // the achievement again.
    if (float(n) == max && VillageHooks::ReportAchievement) VillageHooks::ReportAchievement(achievementId);
}

void FurnishingRoom::unlockFurniture(int i) {
    SavingScript* r = SavingScript::instance;
    if (!r || i < 0) return;
    // Grows a short list with zeros: with 3 entries and i = 5 it gets 6, and pieces 3 and 4 stay
    // unbought.
    if (size_t(i) >= r->furnituresUnlocked.size()) r->furnituresUnlocked.resize(size_t(i) + 1, 0);
    r->furnituresUnlocked[size_t(i)] = 1;
    checkIfFurnitureActive(i);
    updateTexts();
    // onUpdate() counts this down and keeps the bar white for 0.3 s. It uses unscaled time, so the
    // flash also ends while the game's time is stopped.
    m_flash = 0.3f;
    updateSliders();
    // The price has been taken before this call, so the payment and the piece go into the same
    // save.
    r->saveAllData();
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
            // Without this return the same press would close the store and leave the room as well.
            return;
        }
        exit();
    }
}

void FurnishingRoom::exit() {
    if (SavingScript* r = SavingScript::instance) r->saveAllData();
    if (VillageHooks::LoadScene) VillageHooks::LoadScene(kVillageScene);
}
