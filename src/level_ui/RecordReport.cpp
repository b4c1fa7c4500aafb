/*
 * Keeps one object across scene loads whose provider, registered on creation and removed on
 * destruction, copies the saved progress into the run report.
 */
#include "level_ui/RecordReport.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Report.h"
#include "engine/World.h"
#include "progress/SavingScript.h"

RecordReport* RecordReport::Instance = nullptr;

void RecordReport::ensure() {
    if (Instance) return;
    eng::GameObject& o = eng::GameObject::create("RecordReport");
    o.addComponent<RecordReport>();
    eng::keepAcrossLoads(o);
}

void RecordReport::onCreate() {
    // A second copy goes before it registers a provider, so m_report stays 0.
    if (Instance && Instance != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    m_report = eng::Report::addProvider([](nlohmann::json& r) {
        // Looked up when the provider runs, not when it is added; without a record the entry is
        // left out.
        const SavingScript* s = SavingScript::instance;
        if (!s) return;
        r["record"] = {{"carrots", s->carrots},
                       {"coins", s->coins},
                       {"completedLvls", s->completedLvls},
                       {"starsCollected", s->starsCollected},
                       {"best_Times", s->bestTimes},
                       {"unlockedLocks", s->unlockedLocks}};
    });
}

void RecordReport::onDestroy() {
    // A duplicate's end must leave the first one's provider and Instance in place.
    if (Instance != this) return;
    eng::Report::removeProvider(m_report);
    Instance = nullptr;
}
