/*
 * Makes the chicks that the saved record counts exist as objects and gives them homes. At the
 * start each recorded chick is created and loads itself. A routine then turns the queue into new
 * chicks, moving one at a time from the queued count to the owned count, and a delayed call houses
 * those still without a home. The house totals kept in the record are worked out here from the
 * house list.
 */
#include "village/VillageController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/SavingScript.h"
#include "village/ChickBody.h"
#include "village/HouseSite.h"
#include "village/VillageScreen.h"
#include "progress/Tally.h"

void VillageController::onCreate() {
    Instance = this;
    // The name must match the string that addChicksFromQueue passes to invoke.
    bindMethod("AssignChicksToBuildings", [this] { assignChicksToBuildings(); });
}

void VillageController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void VillageController::onStart() {
    // Runs first because the number of chicks made here is the base for the indices of queued
    // chicks.
    populateChicksArray();
    startRoutine(addChicksFromQueue());
}

ChickBody& VillageController::makeChick(float x, float y, int idx) {
    eng::GameObject& o = eng::instantiate(*chickTemplate);
    o.setName("Chick" + std::to_string(idx));
    o.transform().setPosition({x, y, 0});
    o.setActive(true);
    ChickBody& c = *o.getComponent<ChickBody>();
    c.idx = idx;
    if (auto* r = o.getComponent<eng::SpriteRenderer>()) r->sortingOrder = idx;
    chicks.push_back(&c);
    return c;
}

void VillageController::populateChicksArray() {
    SavingScript* r = SavingScript::instance;
    if (!r || !chickTemplate) return;
    const int n = std::max(0, r->chicks);
    // makeChick sets idx before it returns, so load() already runs with the chick's own index.
    for (int i = 0; i < n; ++i) makeChick(0, 0, i).load();
    chicksPopulationOnStart = n;
}

eng::Routine VillageController::addChicksFromQueue() {
    co_await eng::wait(1.2f);
    for (int i = 0;; ++i) {
        SavingScript* r = SavingScript::instance;
        if (!r || r->chicksInQueue <= 0 || !chickTemplate) break;
        const float a = float(eng::Random::range(-25, 25));
        const float b = float(eng::Random::range(-25, 25));
        // Numbered from the starting count, as r->chicks grows in this loop: with 12 at the start,
        // a queue of 3 gives 12, 13 and 14. Heights fall between -85 and -36.
        makeChick(a, spawnHeight + b, chicksPopulationOnStart + i);
        // Both in one step: a save in between never counts a chick twice.
        Tally::add(r->chicks, 1);
        --r->chicksInQueue;
        VillageScreen::refreshTexts();
        co_await eng::wait(0.2f);
    }
    if (SavingScript* r = SavingScript::instance) r->chicksInQueue = 0;
    // Reached with an empty queue too, so loaded chicks without a house also get their chance.
    invoke("AssignChicksToBuildings", 1.0f);
}

HouseSite* VillageController::houseAt(int buildingIdx) const {
    if (buildingIdx < 0 || size_t(buildingIdx) >= buildings.size()) return nullptr;
    return buildings[size_t(buildingIdx)];
}

// Capacity and the assigned flag are the caller's to check: a second call for the same chick would
// count it twice.
void VillageController::moveIn(ChickBody& chick, HouseSite& house, bool heart) {
    ++house.chicks;
    chick.actualTarget = &house.gameObject();
    chick.assigned = true;
    const auto it = std::find(buildings.begin(), buildings.end(), &house);
    chick.buildingIdx = int(it - buildings.begin());
    if (heart && heartTemplate) {
        eng::GameObject& h = eng::instantiate(*heartTemplate);
        h.transform().setPosition(chick.transform().position());
        h.setActive(true);
        if (auto* a = h.getComponent<eng::Animator>()) a->play("HeartSpawn", 0, 0);
        eng::World::current().destroy(h, 1.0f);
    }
    // Every chick with a house pops a heart once a second, also one loaded with its house.
    chick.heartAnim();
}

// First fit in list order. With room for one in the first house and five in the second, three
// chicks split one and two, since moveIn raises the count before the next chick looks.
void VillageController::assignChicksToBuildings() {
    for (ChickBody* c : chicks) {
        if (c->assigned) continue;
        for (HouseSite* h : buildings) {
            if (h->lvl > 0 && h->chicks < h->chicksCapacity) {
                moveIn(*c, *h, true);
                c->setNewTarget();
                break;
            }
        }
    }
    for (HouseSite* h : buildings)
        if (h->builded) h->updateSlider();
}

void VillageController::countMaxChicks() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    int64_t sum = 0;
    for (const HouseSite* h : buildings)
        if (h->lvl > 0) sum += h->chicksCapacity;
    // Summed in 64 bits and capped, so large capacities cannot wrap the 32-bit field.
    r->chicksMax = int32_t(std::min<int64_t>(sum, INT32_MAX));
    VillageScreen::refreshTexts();
}

void VillageController::countBuiltHouses() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    int n = 0;
    for (const HouseSite* h : buildings)
        if (h->lvl > 0) ++n;
    r->buildedHouses = n;
}

int VillageController::assignedCount() const {
    return int(std::count_if(chicks.begin(), chicks.end(), [](const ChickBody* c) { return c->assigned; }));
}
