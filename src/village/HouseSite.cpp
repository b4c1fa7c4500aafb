#include "village/HouseSite.h"

#include <algorithm>

#include "camera/SpriteFlasher.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"
#include "village/AwayTime.h"
#include "village/BuildWindow.h"
#include "village/HouseLevels.h"
#include "village/VillageAudio.h"
#include "village/VillageController.h"
#include "village/VillageHooks.h"
#include "village/VillageScreen.h"
#include "progress/Tally.h"

namespace {
void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void setText(eng::Text* t, const std::string& s) {
    if (t) t->setText(s);
}
std::string tr(const char* term) { return eng::Localization::get(term); }
// A term with "{0}" where the number goes ("LVL {0}").
std::string withNumber(const char* term, int n) {
    std::string text = tr(term);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}
// The new picture shows with a short white flash.
void flash(eng::GameObject* o) {
    if (!o || !o->activeInHierarchy()) return;
    if (auto* f = o->getComponent<SpriteFlasher>()) f->FlashMe();
}
}  // namespace

const std::string& HouseSite::displayName() const {
    if (eng::Localization::language() == eng::Language::SimplifiedChinese && !building_name_zh.empty())
        return building_name_zh;
    return building_name;
}

void HouseSite::onCreate() {
    bindMethod("SetInfoPanelMoreInactive", [this] { SetInfoPanelMoreInactive(); });
}

void HouseSite::onEnable() {
    m_saveSub = SavingScript::saveAllDataEvent.add([this] { Save(); });
    m_loadSub = SavingScript::loadAllDataEvent.add([this] { Load(); });
}

void HouseSite::onDisable() {
    SavingScript::saveAllDataEvent.remove(m_saveSub);
    SavingScript::loadAllDataEvent.remove(m_loadSub);
}

void HouseSite::Save() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->SaveInt(lvl, "B1" + std::to_string(idx));
    r->SaveInt(counter_carrots, "B4" + std::to_string(idx));
}

void HouseSite::Load() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    // Levels below zero are no house; levels far beyond the table still follow it.
    lvl = std::max(0, r->LoadInt("B1" + std::to_string(idx), 0));
    counter_carrots = std::clamp(r->LoadInt("B4" + std::to_string(idx), 60), 0, 60);
    if (chicks > 0) {
        // Time away since the village last saved (its own moment); before the
        // first such save, the record's time since its last save.
        const int32_t away = SaveSystem::HasKey("DateString_Idle")
                                 ? AwayTime::secondsSince(SaveSystem::iString("DateString_Idle", ""))
                                 : std::max(0, r->secondsDifference);
        const int64_t d = int64_t(counter_carrots) - away;
        if (d >= 0) counter_carrots = int(d);
        else if (counter_carrots >= 1) counter_carrots = 0;
    }
    if (lvl > 0) ActivateBuildingOnStart();
    if (!builded) {
        CheckIfCanBuild();
        return;
    }
    StartProduction();
    UpdateTexts();
}

void HouseSite::ShowBuilt() {
    show(building_sprite, true);
    show(button_plus, false);
    show(sign, false);
    show(panel_info, true);
    builded = true;
}

void HouseSite::ActivateBuildingOnStart() {
    masterLvl = HouseLevels::stage(lvl);
    ShowBuilt();
    StartProduction();
    UpdateTexts();
    UpdateSlider();
    if (VillageController::Instance) VillageController::Instance->CountMaxChicks();
    ChangeSprite();
    lastMasterLvl = masterLvl;
    CountBuiltHouses();
}

void HouseSite::CheckIfCanBuild() {
    const SavingScript* r = SavingScript::instance;
    const bool locked = !r || r->completedLvls < stagesToUnlock;
    show(building_sprite, false);
    show(panel_info, false);
    show(panel_info_more, false);
    show(button_plus, true);
    show(sign, true);
    if (image_icon_sign) image_icon_sign->sprite = locked ? sprite_icon_lock : sprite_icon_add;
    setText(text_sign, locked ? withNumber("house_locked_sign", stagesToUnlock) : withNumber("house_buy_sign", BuildPrice()));
}

int HouseSite::BuildPrice() const {
    const SavingScript* r = SavingScript::instance;
    if (idx == 0 && r && r->coins < upgrade_price) return std::max(0, r->coins);
    return upgrade_price;
}

void HouseSite::ButtonNewBuilding() {
    const SavingScript* r = SavingScript::instance;
    if (!r || r->completedLvls < stagesToUnlock) {
        const std::string text = tr("house_not_available_desc") + " " + std::to_string(stagesToUnlock) + "!";
        if (VillageHooks::ShowMessage) VillageHooks::ShowMessage(tr("house_not_available"), text, true);
    } else {
        if (BuildWindow* w = BuildWindow::Instance) {
            w->ShowWindow();
            w->SetWindow(*this);
        }
        if (idx == 0 && VillageScreen::Instance && VillageScreen::Instance->hand_buyBuilding)
            VillageScreen::Instance->hand_buyBuilding->setActive(false);
    }
    if (VillageHooks::MoveCameraToStop) VillageHooks::MoveCameraToStop(cameraPosIDX);
}

void HouseSite::BuyBuilding() {
    ShowBuilt();
    Tally::add(lvl, 1);
    if (SavingScript* r = SavingScript::instance) Tally::add(r->housesLvl, 1);
    masterLvl = HouseLevels::stage(lvl);
    ChangeSprite();
    StartProduction();
    UpdateTexts();
    UpdateSlider();
    if (VillageController::Instance) VillageController::Instance->AssignChicksToBuildings();
    lastMasterLvl = masterLvl;
    CountBuiltHouses();
    VillageAudio::play("Build");
}

void HouseSite::Button_Upgrade() {
    SavingScript* r = SavingScript::instance;
    if (!r || !builded) return;
    if (r->coins < upgrade_price) {
        VillageScreen::ShortOfCoins(upgrade_price - r->coins);
        return;
    }
    const int price = upgrade_price;
    Tally::add(lvl, 1);
    Tally::add(r->housesLvl, 1);
    masterLvl = HouseLevels::stage(lvl);
    r->coins -= price;
    UpdateTexts();
    if (VillageController::Instance) {
        VillageController::Instance->CountMaxChicks();
        VillageController::Instance->AssignChicksToBuildings();
    }
    if (masterLvl != lastMasterLvl) {
        lastMasterLvl = masterLvl;
        ChangeSprite();
    }
    VillageScreen::RefreshTexts();
    VillageAudio::play("Upgrade");
}

void HouseSite::ChangeSprite() {
    if (!building_sprite) return;
    if (auto* ren = building_sprite->getComponent<eng::SpriteRenderer>())
        ren->sprite = sprites_house[size_t(HouseLevels::pictureIndex(lvl))];
    flash(building_sprite);
}

void HouseSite::UpdateTexts() {
    upgrade_price = HouseLevels::nextPrice(lvl);
    chicks_capacity = HouseLevels::capacity(lvl);
    carrots_per_cycle = HouseLevels::carrotsPerCycle(lvl);
    setText(text_lvl, "-" + tr("house_level") + ": " + std::to_string(lvl) + "-");
    setText(text_button_upgrade, std::to_string(upgrade_price) + " <sprite=0>");
    setText(text_upgrade_chicks, "+" + std::to_string(HouseLevels::clampToInt(2 * int64_t(lvl) + 2)) + " <sprite=1>");
    setText(text_upgrade_carrots, "+" + std::to_string(HouseLevels::clampToInt(int64_t(carrots_per_cycle) + 1)) + " <sprite=2>");
    setText(text_carrots_per_cycle, "+" + std::to_string(carrots_per_cycle) + " <sprite=2>");
    setText(text_name, displayName());
}

void HouseSite::UpdateSlider() {
    masterLvl = HouseLevels::stage(lvl);
    if (slider_lvl) {
        slider_lvl->minValue = float(int64_t(masterLvl - 1) * 5);
        slider_lvl->maxValue = float(int64_t(masterLvl) * 5);
        slider_lvl->setValue(float(lvl));
    }
    if (slider_carrots) {
        slider_carrots->minValue = 0;
        slider_carrots->maxValue = 60;
        slider_carrots->setValue(float(60 - counter_carrots));
    }
    setText(text_carrots_per_cycle, chicks == 0 ? tr("no_chicks") : "+" + std::to_string(carrots_per_cycle) + " <sprite=2>");
}

void HouseSite::Button_ExtendPanel() {
    if (VillageHooks::MoveCameraToStop) VillageHooks::MoveCameraToStop(cameraPosIDX);
    if (panelExtended) {
        if (panel_info_more)
            if (auto* a = panel_info_more->getComponent<eng::Animator>()) a->setTrigger("hide");
        panelExtended = false;
        invoke("SetInfoPanelMoreInactive", 0.8f);
        return;
    }
    cancelInvoke("SetInfoPanelMoreInactive");
    show(panel_info_more, true);
    panelExtended = true;
    if (panel_info_more)
        if (auto* a = panel_info_more->getComponent<eng::Animator>()) a->setTrigger("show");
    UpdateTexts();
    UpdateSlider();
    if (VillageHooks::MoveCameraInstant) VillageHooks::MoveCameraInstant({transform().position().x - 96, 0});
}

void HouseSite::SetInfoPanelMoreInactive() { show(panel_info_more, false); }

void HouseSite::StartProduction() {
    if (m_producing || !isActiveAndEnabled()) return;
    m_producing = true;
    m_production = startRoutine(IncomeCounter());
}

eng::Routine HouseSite::IncomeCounter() {
    m_producing = true;
    co_await eng::wait(0.5f);
    for (;;) {
        if (chicks > 0) {
            if (counter_carrots > 0) counter_carrots = std::max(0, counter_carrots - 2);
            if (counter_carrots == 0) {
                UpdateSlider();
                UpdateTexts();
                m_producing = false;
                canCollect = true;
                show(claim_carrot, true);
                if (claim_carrot)
                    if (auto* a = claim_carrot->getComponent<eng::Animator>()) a->play("Idle");
                co_return;
            }
        }
        UpdateSlider();
        co_await eng::wait(0.5f);
        co_await eng::wait(0.5f);
    }
}

void HouseSite::ClaimDiamonds() {
    if (!canCollect) return;
    canCollect = false;
    show(claim_carrot, false);
    VillageScreen::RefreshTexts();
    counter_carrots = 60;
    StartProduction();
    UpdateSlider();
    if (SavingScript* r = SavingScript::instance) {
        Tally::add(r->carrotsAmountToAdd, carrots_per_cycle);
        if (VillageScreen* s = VillageScreen::Instance) s->SpawnCarrots(carrots_per_cycle, 1);
    }
    VillageScreen::RefreshTexts();
    VillageAudio::play("Claim");
}

void HouseSite::CountBuiltHouses() {
    if (VillageController::Instance) VillageController::Instance->CountBuiltHouses();
}
