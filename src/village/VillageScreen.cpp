/*
 * Runs the village's screen: its counters, the back key, the ways out to other scenes and the
 * reward pop-ups. A reward first waits in the record as a pending amount and moves to the balance
 * when it is credited, so the two must change together. Pop-ups come from fixed pools and are
 * launched by routines. A save or the end of the screen settles whatever is still pending, which
 * keeps a reward from being lost or paid twice.
 */
#include "village/VillageScreen.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Report.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/SavingScript.h"
#include "village/BuildWindow.h"
#include "village/ChickBody.h"
#include "village/CounterText.h"
#include "village/FoodTray.h"
#include "village/HouseSite.h"
#include "village/RewardPopup.h"
#include "village/VillageAudio.h"
#include "village/VillageController.h"
#include "village/VillageHooks.h"
#include "progress/Tally.h"

namespace {
// An inactive object is a free one: spawnRoutine takes those and landPopups returns them by
// switching them off. Without a template or parent the pool stays empty, and rewards are then
// credited without any flight.
void fillPool(std::vector<RewardPopup*>& pool, eng::GameObject* tpl, eng::GameObject* parent, int n) {
    if (!tpl || !parent) return;
    for (int i = 0; i < n; ++i) {
        eng::GameObject& o = eng::instantiate(*tpl, parent);
        o.transform().setSiblingIndex(3);
        o.transform().setLocalScale({1, 1, 1});
        o.setActive(false);
        if (auto* p = o.getComponent<RewardPopup>()) pool.push_back(p);
    }
}
// Pop-ups still to land are credited now; the pop-ups themselves then credit nothing.
void creditPending() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    // The pairs hold pointers, so the loop writes to the record itself. With 30 carrots pending
    // and 100 owned, the result is 0 and 130, and a second call adds nothing.
    for (auto [pending, currency] : {std::pair{&r->carrotsAmountToAdd, &r->carrots}, std::pair{&r->coinsAmountToAdd, &r->coins},
                                     std::pair{&r->foodAmountToAdd, &r->food}}) {
        if (*pending > 0) *currency += *pending;
        *pending = 0;
    }
}
// The glyph selects both the message and the icon: 0 for coins, 2 for carrots, as in updateTexts.
// The missing amount appears only in the message, so it goes unused when the store opens.
void shortOf(int missing, int glyph) {
    if (VillageHooks::ShowStore) {
        VillageHooks::ShowStore();
        return;
    }
    if (VillageHooks::ShowMessage)
        VillageHooks::ShowMessage(eng::Localization::get(glyph == 0 ? "not_enough_coins" : "not_enough_carrots"),
                                  eng::Localization::get("you_need") + " " + std::to_string(missing) + " <sprite=" +
                                      std::to_string(glyph) + ">",
                                  true);
}
}  // namespace

void VillageScreen::shortOfCoins(int missing) { shortOf(missing, 0); }
void VillageScreen::shortOfCarrots(int missing) { shortOf(missing, 2); }

void VillageScreen::onCreate() {
    Instance = this;
    populateLists();
    if (panelIdle) cgPanelIdle = panelIdle->getComponent<eng::CanvasGroup>();
}

void VillageScreen::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The pool sizes limit how many pop-ups can fly at once. At 0.1 seconds apart, launching all 50
// carrots takes about five seconds.
void VillageScreen::populateLists() {
    fillPool(foodPopups, foodTemplate, panelUiTop, 20);
    fillPool(coinPopups, coinTemplate, panelUiTop, 20);
    fillPool(carrotsPopups, carrotTemplate, panelUiTop, 50);
}

void VillageScreen::onStart() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    // The houses and the tray load their keys. The record itself is not read back:
    // it took the saved game when the program started and has been current since, so
    // reading the file again could only undo changes made since the last save.
    SavingScript::loadAllDataEvent.raise();
    // Comes after the load event, so the counters show whatever its listeners left in the record.
    updateTexts();
    if (r->completedLvls >= 5) {
        // The old count is kept because the next line changes it. Visits with fewer than five
        // completed levels are not counted, so the hand and the camera move still come on the
        // first visit that qualifies.
        const int before = r->idlePanelOpenedCount;
        Tally::add(r->idlePanelOpenedCount, 1);
        if (before == 0) {
            if (handBuyBuilding) handBuyBuilding->setActive(true);
            if (VillageHooks::MoveCameraToStop) VillageHooks::MoveCameraToStop(1);
        }
    }
}

void VillageScreen::onEnable() {
    // Subscribed before the houses and the tray save, so the record is whole when written.
    m_saveSub = SavingScript::saveAllDataEvent.add([this] { landPopups(); });
    // Both callbacks capture this screen, so onDisable has to remove them. The report reads live
    // state when asked, and each lookup has a fallback, so its keys stay the same without a
    // record, controller or tray.
    m_report = eng::Report::addProvider([this](nlohmann::json& rep) {
        const SavingScript* r = SavingScript::instance;
        const VillageController* v = VillageController::Instance;
        nlohmann::json houses = nlohmann::json::array();
        int assigned = 0;
        if (v) {
            for (size_t i = 0; i < v->buildings.size(); ++i) {
                const HouseSite* h = v->buildings[i];
                houses.push_back({{"idx", h->idx}, {"lvl", h->lvl}, {"chicks", h->chicks},
                                  {"capacity", h->chicksCapacity}, {"counter", h->counterCarrots},
                                  {"canCollect", h->canCollect}});
            }
            assigned = v->assignedCount();
        }
        rep["village"] = {{"chicks", v ? int(v->chicks.size()) : 0},
                          {"assigned", assigned},
                          {"houses", houses},
                          {"food", r ? r->food : 0},
                          {"activeFoods", foodTray ? foodTray->activeFoods : 16},
                          {"refillTime", foodTray ? foodTray->refillTime : 0},
                          {"coins", r ? r->coins : 0},
                          {"carrots", r ? r->carrots : 0},
                          {"chicksMax", r ? r->chicksMax : 0},
                          {"chicksInQueue", r ? r->chicksInQueue : 0},
                          {"popupsInFlight", flyingPopups()},
                          {"hand", handBuyBuilding && handBuyBuilding->activeSelf()},
                          {"store", storeWindowShowed},
                          {"message", VillageHooks::MessageUp && VillageHooks::MessageUp()}};
    });
}

void VillageScreen::onDisable() {
    eng::Report::removeProvider(m_report);
    SavingScript::saveAllDataEvent.remove(m_saveSub);
    creditPending();  // the scene ends: nothing is left in the air
}

void VillageScreen::updateTexts() {
    const SavingScript* r = SavingScript::instance;
    if (!r) return;
    // Called for every carrot a pop-up brings: the texts are written into one kept string.
    CounterText::show(textCoins, m_counterText, r->coins, 0);
    CounterText::show(textCarrots, m_counterText, r->carrots, 2);
    if (textChicks) {
        // Borrows the string the coin and carrot counters have just used, which is why it is
        // cleared first. The text is the owned chicks, a slash, the maximum and glyph 1.
        std::string& t = m_counterText;
        t.clear();
        CounterText::appendPadded(t, r->chicks);
        t += '/';
        CounterText::appendPadded(t, r->chicksMax);
        CounterText::appendGlyph(t, 1);
        textChicks->setText(t);
    }
}

// An empty slot counts as no title, so the village then takes input.
bool VillageScreen::inputBlocked() const { return VillageHooks::TitleUp && VillageHooks::TitleUp(); }

void VillageScreen::onUpdate() {
    // Returning here also holds back the music and leaves the back key to the title.
    if (inputBlocked()) return;
    // The title has its own music; the village's calm loop starts once it is gone.
    if (!m_musicStarted) {
        m_musicStarted = true;
        VillageAudio::music();
    }
    // One press undoes one layer, in this order: message box, store, build window. With none of
    // them open, back does the same as the play button and leaves for the world map.
    if (eng::Input::backPressed()) {
        if (VillageHooks::MessageUp && VillageHooks::MessageUp()) return;  // the box closes itself
        if (storeWindowShowed) {  // the store goes first, the village stays
            // Without the hook only the flag is dropped, so the next press can get past the store.
            if (VillageHooks::CloseStore) VillageHooks::CloseStore();
            else storeWindowShowed = false;
            return;
        }
        if (BuildWindow::Instance && BuildWindow::Instance->isShown()) {
            BuildWindow::Instance->exit();
            return;
        }
        buttonPlay();
    }
}

void VillageScreen::buttonPlay() {
    if (SavingScript* r = SavingScript::instance) {
        // Set before saving, so the record already carries the flag when it is written.
        r->openMapFromIdle = true;
        r->saveAllData();
    }
    if (VillageHooks::LoadScene) VillageHooks::LoadScene(kWorldMapScene);
}

void VillageScreen::buttonFurnish() {
    // Saving comes before the scene change, and its event runs landPopups, so rewards in the air
    // are credited first.
    if (SavingScript* r = SavingScript::instance) r->saveAllData();
    if (VillageHooks::LoadScene) VillageHooks::LoadScene(kFurnishingScene);
}

void VillageScreen::arrowLeft() {
    if (VillageHooks::MoveCameraStep) VillageHooks::MoveCameraStep(true);
}
void VillageScreen::arrowRight() {
    if (VillageHooks::MoveCameraStep) VillageHooks::MoveCameraStep(false);
}

// Only launches the pop-ups: the caller must have put amount times per into carrotsAmountToAdd,
// since that is what gets credited. The routine's id is kept so that landPopups can stop it
// halfway.
void VillageScreen::spawnCarrots(int amount, int per) {
    m_spawns.push_back(startRoutine(spawnRoutine(&carrotsPopups, popupTargetClaimDiamonds, amount, per)));
}

void VillageScreen::landPopups() {
    // The routines stop first. One left running would go on launching pop-ups after their amount
    // had been credited.
    for (eng::RoutineId id : m_spawns) stopRoutine(id);
    m_spawns.clear();
    // Switching a pop-up off ends its flight and frees it for the next reward.
    for (auto* pool : {&carrotsPopups, &coinPopups, &foodPopups})
        for (RewardPopup* p : *pool)
            if (p->gameObject().activeSelf()) p->gameObject().setActive(false);
    creditPending();
    updateTexts();
}

int VillageScreen::flyingPopups() const {
    int n = 0;
    for (const auto* pool : {&carrotsPopups, &coinPopups, &foodPopups})
        for (const RewardPopup* p : *pool)
            if (p->gameObject().activeSelf()) ++n;
    return n;
}

// Launches up to `amount` pop-ups worth `per` each. It walks the pool once, so a pop-up that frees
// up behind the current position is not used again in this run.
eng::Routine VillageScreen::spawnRoutine(std::vector<RewardPopup*>* pool, eng::RectTransform* target, int amount, int per) {
    const eng::Canvas* canvas = panelUiTop ? panelUiTop->getComponent<eng::RectTransform>()->canvas() : nullptr;
    const float s = canvas ? canvas->scale() : 1.0f;
    // Read once before the first wait, so the whole burst starts from one spot even if the pointer
    // moves. Dividing by the canvas scale turns pixels into canvas units: (960, 540) at scale 2
    // becomes (480, 270).
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    const eng::Vec2 from{pointer.x / s, pointer.y / s};
    int spawned = 0;
    for (size_t i = 0; i < pool->size() && spawned < amount; ++i) {
        RewardPopup* p = (*pool)[i];
        if (p->gameObject().activeSelf()) continue;
        // Target and worth are set anew for each flight because the pooled object still holds
        // those of its last one.
        p->target = target;
        p->amountInOnePopup = per;
        p->gameObject().setActive(true);
        p->launch(from);
        ++spawned;
        co_await eng::wait(0.1f);
    }
    if (spawned < amount) {
        // The pool ran dry: the rest is credited at once.
        if (SavingScript* r = SavingScript::instance) {
            // For example, 60 pop-ups worth 5 each with 50 free: 50 fly, and the other 10 leave a
            // rest of 50. The product is taken in 64 bits so it cannot overflow.
            const int64_t rest = int64_t(amount - spawned) * per;
            // The kind comes from the pool's first pop-up, so a pool must hold a single kind. An
            // empty pool is treated as carrots.
            RewardPopup::Kind kind = pool->empty() ? RewardPopup::Kind::Carrot : pool->front()->kind;
            int32_t& pending = kind == RewardPopup::Kind::Carrot ? r->carrotsAmountToAdd
                               : kind == RewardPopup::Kind::Coin ? r->coinsAmountToAdd
                                                                 : r->foodAmountToAdd;
            int32_t& currency = kind == RewardPopup::Kind::Carrot ? r->carrots
                                : kind == RewardPopup::Kind::Coin ? r->coins
                                                                  : r->food;
            // Only what is still pending: a save may have credited it already.
            const int32_t n = int32_t(std::clamp<int64_t>(rest, 0, pending));
            // Balance and pending move by the same n, which keeps their sum unchanged. With a rest
            // of 50 but only 30 pending, 30 is credited and pending ends at 0.
            Tally::add(currency, n);
            pending -= n;
        }
        updateTexts();
    }
}
