/*
 * Runs one house from empty site to carrot producer. load() restores level and countdown and shows
 * either the built house or the sign; buyBuilding() and buttonUpgrade() raise lvl, from which
 * updateTexts() derives price, capacity and yield. Production is a loop of two halves:
 * incomeCounter() counts counterCarrots from 60 to 0 and ends with the carrots ready, and
 * claimDiamonds() pays them out and starts it again. m_producing guards against two countdowns,
 * canCollect against a double claim.
 */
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
    // "LVL {0}" with 3 gives "LVL 3". A translation without the mark is shown unchanged, and only
    // the first mark is replaced.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}
// The new picture shows with a short white flash.
void flash(eng::GameObject* o) {
    if (!o || !o->activeInHierarchy()) return;
    if (auto* f = o->getComponent<SpriteFlasher>()) f->flashMe();
}
}  // namespace

const std::string& HouseSite::displayName() const {
    if (eng::Localization::language() == eng::Language::SimplifiedChinese && !buildingNameZh.empty())
        return buildingNameZh;
    return buildingName;
}

void HouseSite::onCreate() {
    bindMethod("SetInfoPanelMoreInactive", [this] { setInfoPanelMoreInactive(); });
}

void HouseSite::onEnable() {
    m_saveSub = SavingScript::saveAllDataEvent.add([this] { save(); });
    m_loadSub = SavingScript::loadAllDataEvent.add([this] { load(); });
}

void HouseSite::onDisable() {
    SavingScript::saveAllDataEvent.remove(m_saveSub);
    SavingScript::loadAllDataEvent.remove(m_loadSub);
}

void HouseSite::save() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->saveInt(lvl, "B1" + std::to_string(idx));
    r->saveInt(counterCarrots, "B4" + std::to_string(idx));
}

void HouseSite::load() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    // Levels below zero are no house; levels far beyond the table still follow it.
    lvl = std::max(0, r->loadInt("B1" + std::to_string(idx), 0));
    // A house with no saved countdown starts a full cycle, and a damaged value is brought back
    // into the range the slider shows.
    counterCarrots = std::clamp(r->loadInt("B4" + std::to_string(idx), 60), 0, 60);
    if (chicks > 0) {
        // Time away since the village last saved (its own moment); before the
        // first such save, the record's time since its last save.
        const int32_t away = SaveSystem::hasKey("DateString_Idle")
                                 ? AwayTime::secondsSince(SaveSystem::iString("DateString_Idle", ""))
                                 : std::max(0, r->secondsDifference);
        // The countdown loses 1 per second away, stopping at 0: from 40, 15 s away leave 25 and 90
        // s leave 0. A long absence therefore yields one ready harvest, never several.
        const int64_t d = int64_t(counterCarrots) - away;
        if (d >= 0) counterCarrots = int(d);
        else if (counterCarrots >= 1) counterCarrots = 0;
    }
    if (lvl > 0) activateBuildingOnStart();
    if (!builded) {
        checkIfCanBuild();
        return;
    }
    // For a house restored just above, this call finds m_producing set and does nothing.
    startProduction();
    updateTexts();
}

void HouseSite::showBuilt() {
    show(buildingSprite, true);
    show(buttonPlus, false);
    show(sign, false);
    show(panelInfo, true);
    builded = true;
}

void HouseSite::activateBuildingOnStart() {
    masterLvl = HouseLevels::stage(lvl);
    showBuilt();
    startProduction();
    updateTexts();
    updateSlider();
    if (VillageController::Instance) VillageController::Instance->countMaxChicks();
    changeSprite();
    // buttonUpgrade() compares against this value, so without it the first upgrade after loading
    // could swap the picture although the stage had not changed.
    lastMasterLvl = masterLvl;
    countBuiltHouses();
}

void HouseSite::checkIfCanBuild() {
    const SavingScript* r = SavingScript::instance;
    // A missing save record counts as locked. This only chooses the sign; buttonNewBuilding()
    // tests the same condition again before it opens the window.
    const bool locked = !r || r->completedLvls < stagesToUnlock;
    show(buildingSprite, false);
    show(panelInfo, false);
    show(panelInfoMore, false);
    show(buttonPlus, true);
    show(sign, true);
    if (imageIconSign) imageIconSign->sprite = locked ? spriteIconLock : spriteIconAdd;
    setText(textSign, locked ? withNumber("house_locked_sign", stagesToUnlock) : withNumber("house_buy_sign", buildPrice()));
}

int HouseSite::buildPrice() const {
    const SavingScript* r = SavingScript::instance;
    // With upgradePrice at 20 and 12 coins held, the first house is offered for 12.
    // BuildWindow::buttonBuyBuilding() applies the same rule when it charges, so change both
    // together.
    if (idx == 0 && r && r->coins < upgradePrice) return std::max(0, r->coins);
    return upgradePrice;
}

void HouseSite::buttonNewBuilding() {
    const SavingScript* r = SavingScript::instance;
    if (!r || r->completedLvls < stagesToUnlock) {
        const std::string text = tr("house_not_available_desc") + " " + std::to_string(stagesToUnlock) + "!";
        if (VillageHooks::ShowMessage) VillageHooks::ShowMessage(tr("house_not_available"), text, true);
    } else {
        if (BuildWindow* w = BuildWindow::Instance) {
            w->showWindow();
            w->setWindow(*this);
        }
        if (idx == 0 && VillageScreen::Instance && VillageScreen::Instance->handBuyBuilding)
            VillageScreen::Instance->handBuyBuilding->setActive(false);
    }
    // The camera moves to the house in either case, locked or not.
    if (VillageHooks::MoveCameraToStop) VillageHooks::MoveCameraToStop(cameraPosIDX);
}

// Takes no coins: the build window has already charged them. lvl is raised before stage, picture,
// texts and slider are worked out, since they all read it.
void HouseSite::buyBuilding() {
    showBuilt();
    Tally::add(lvl, 1);
    if (SavingScript* r = SavingScript::instance) Tally::add(r->housesLvl, 1);
    masterLvl = HouseLevels::stage(lvl);
    changeSprite();
    startProduction();
    updateTexts();
    updateSlider();
    if (VillageController::Instance) VillageController::Instance->assignChicksToBuildings();
    lastMasterLvl = masterLvl;
    countBuiltHouses();
    VillageAudio::play("Build");
}

void HouseSite::buttonUpgrade() {
    SavingScript* r = SavingScript::instance;
    if (!r || !builded) return;
    if (r->coins < upgradePrice) {
        VillageScreen::shortOfCoins(upgradePrice - r->coins);
        return;
    }
    // upgradePrice holds the cost of leaving the current level until updateTexts() replaces it.
    // Going from level 3 to 4 costs 12, after which the button shows 16.
    const int price = upgradePrice;
    Tally::add(lvl, 1);
    Tally::add(r->housesLvl, 1);
    masterLvl = HouseLevels::stage(lvl);
    r->coins -= price;
    updateTexts();
    if (VillageController::Instance) {
        VillageController::Instance->countMaxChicks();
        VillageController::Instance->assignChicksToBuildings();
    }
    // A stage lasts five levels: going from 4 to 5 moves from stage 1 to 2 and changes the
    // picture, going from 5 to 6 does not.
    if (masterLvl != lastMasterLvl) {
        lastMasterLvl = masterLvl;
        changeSprite();
    }
    VillageScreen::refreshTexts();
    VillageAudio::play("Upgrade");
}

// pictureIndex() stays within 0 to 4 however high the level is, so spritesHouse must hold five
// pictures.
void HouseSite::changeSprite() {
    if (!buildingSprite) return;
    if (auto* ren = buildingSprite->getComponent<eng::SpriteRenderer>())
        ren->sprite = spritesHouse[size_t(HouseLevels::pictureIndex(lvl))];
    flash(buildingSprite);
}

void HouseSite::updateTexts() {
    // These three fields are refreshed only here, so a change of lvl must be followed by this call
    // before anything reads them. Level 3 gives a price of 12, room for 6 chicks and 3 carrots per
    // cycle.
    upgradePrice = HouseLevels::nextPrice(lvl);
    chicksCapacity = HouseLevels::capacity(lvl);
    carrotsPerCycle = HouseLevels::carrotsPerCycle(lvl);
    setText(textLvl, "-" + tr("house_level") + ": " + std::to_string(lvl) + "-");
    setText(textButtonUpgrade, std::to_string(upgradePrice) + " <sprite=0>");
    // The chick and carrot figures are the next level's totals, not the gain: level 3 shows +8 and
    // +4. The sums are made in 64 bits so that a huge saved level cannot overflow.
    setText(textUpgradeChicks, "+" + std::to_string(HouseLevels::clampToInt(2 * int64_t(lvl) + 2)) + " <sprite=1>");
    setText(textUpgradeCarrots, "+" + std::to_string(HouseLevels::clampToInt(int64_t(carrotsPerCycle) + 1)) + " <sprite=2>");
    setText(textCarrotsPerCycle, "+" + std::to_string(carrotsPerCycle) + " <sprite=2>");
    setText(textName, displayName());
}

void HouseSite::updateSlider() {
    masterLvl = HouseLevels::stage(lvl);
    if (sliderLvl) {
        // The bar spans the current stage: level 7 is stage 2, so it runs from 5 to 10 and stands
        // at 7.
        sliderLvl->minValue = float(int64_t(masterLvl - 1) * 5);
        sliderLvl->maxValue = float(int64_t(masterLvl) * 5);
        sliderLvl->setValue(float(lvl));
    }
    if (sliderCarrots) {
        sliderCarrots->minValue = 0;
        sliderCarrots->maxValue = 60;
        // counterCarrots counts down while the bar fills up: 45 left shows as 15 of 60.
        sliderCarrots->setValue(float(60 - counterCarrots));
    }
    // updateTexts() writes this same text without looking at chicks, so when the house is empty,
    // whichever of the two runs last decides what is read.
    setText(textCarrotsPerCycle, chicks == 0 ? tr("no_chicks") : "+" + std::to_string(carrotsPerCycle) + " <sprite=2>");
}

void HouseSite::buttonExtendPanel() {
    if (VillageHooks::MoveCameraToStop) VillageHooks::MoveCameraToStop(cameraPosIDX);
    if (panelExtended) {
        if (panelInfoMore)
            if (auto* a = panelInfoMore->getComponent<eng::Animator>()) a->setTrigger("hide");
        panelExtended = false;
        // The panel stays active for 0.8 s so that its hide animation can be seen.
        invoke("SetInfoPanelMoreInactive", 0.8f);
        return;
    }
    // Reopening within those 0.8 s would otherwise let the pending call switch off the panel just
    // shown.
    cancelInvoke("SetInfoPanelMoreInactive");
    show(panelInfoMore, true);
    panelExtended = true;
    if (panelInfoMore)
        if (auto* a = panelInfoMore->getComponent<eng::Animator>()) a->setTrigger("show");
    updateTexts();
    updateSlider();
    if (VillageHooks::MoveCameraInstant) VillageHooks::MoveCameraInstant({transform().position().x - 96, 0});
}

void HouseSite::setInfoPanelMoreInactive() { show(panelInfoMore, false); }

void HouseSite::startProduction() {
    // Safe to call repeatedly while a countdown runs. On an inactive house it leaves m_producing
    // false, so a later call can still start the routine.
    if (m_producing || !isActiveAndEnabled()) return;
    m_producing = true;
    m_production = startRoutine(incomeCounter());
}

eng::Routine HouseSite::incomeCounter() {
    m_producing = true;
    co_await eng::wait(0.5f);
    for (;;) {
        if (chicks > 0) {
            // A round lasts one second and takes off 2, so a full cycle of 60 needs 30 rounds,
            // about half a minute; time away counts at half that speed. An odd rest such as 1
            // stops at 0. Without chicks the count stands still but the loop keeps running, so
            // production resumes once one moves in.
            if (counterCarrots > 0) counterCarrots = std::max(0, counterCarrots - 2);
            if (counterCarrots == 0) {
                updateSlider();
                updateTexts();
                // Has to be cleared before the routine ends, or startProduction() would refuse to
                // begin the next cycle after the claim.
                m_producing = false;
                canCollect = true;
                show(claimCarrot, true);
                if (claimCarrot)
                    if (auto* a = claimCarrot->getComponent<eng::Animator>()) a->play("Idle");
                co_return;
            }
        }
        updateSlider();
        co_await eng::wait(0.5f);
        co_await eng::wait(0.5f);
    }
}

void HouseSite::claimDiamonds() {
    if (!canCollect) return;
    canCollect = false;
    show(claimCarrot, false);
    VillageScreen::refreshTexts();
    // Back to a full cycle for the new routine; left at 0, the carrots would be ready again on its
    // first round.
    counterCarrots = 60;
    startProduction();
    updateSlider();
    if (SavingScript* r = SavingScript::instance) {
        // Pays carrots despite the method's name, and into carrotsAmountToAdd rather than the
        // carrots total. The amount is the yield at the moment of claiming, so an upgrade made
        // while the harvest waits raises it.
        Tally::add(r->carrotsAmountToAdd, carrotsPerCycle);
        if (VillageScreen* s = VillageScreen::Instance) s->spawnCarrots(carrotsPerCycle, 1);
    }
    VillageScreen::refreshTexts();
    VillageAudio::play("Claim");
}

void HouseSite::countBuiltHouses() {
    if (VillageController::Instance) VillageController::Instance->countBuiltHouses();
}
