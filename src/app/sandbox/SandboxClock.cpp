/*
 * Counts scheduled ticks up to a limit and reports them together with the pick-ups taken.
 */
#include "app/sandbox/SandboxClock.h"

#include <nlohmann/json.hpp>

#include "app/sandbox/SandboxPickup.h"
#include "engine/Report.h"

namespace app {

void SandboxClock::onCreate() {
    bindMethod("Tick", [this] { tick(); });
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        r["sandbox"]["ticks"] = ticks;
        r["sandbox"]["pickups"] = SandboxPickup::taken;
    });
}

void SandboxClock::onStart() {
    SandboxPickup::taken = 0;
    invokeRepeating("Tick", period, period);
}

// The provider captures this object, so it must not outlive it.
void SandboxClock::onDestroy() { eng::Report::removeProvider(m_report); }

void SandboxClock::tick() {
    if (++ticks >= ticksWanted) cancelInvoke("Tick");
}

}  // namespace app
