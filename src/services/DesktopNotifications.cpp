/*
 * Schedules and cancels desktop reminders by running systemd's command line tools. Each slot maps
 * to one fixed unit name, which is how cancelAll finds what schedule created.
 */
#include "services/DesktopNotifications.h"

#include "engine/Log.h"

namespace {
std::string unit(int slot) { return "carrot-trail-reminder-" + std::to_string(slot); }
}  // namespace

bool DesktopNotifications::available() const {
    const bool ok = m_runner->exists("systemd-run") && m_runner->exists("notify-send") && m_runner->exists("systemctl");
    // m_told limits the message to once per object, though each call checks again.
    if (!ok && !m_told) {
        m_told = true;
        eng::Log::info("Reminders: systemd-run, systemctl or notify-send is missing; no reminder is scheduled");
    }
    return ok;
}

void DesktopNotifications::cancelAll() {
    if (!available()) return;
    // Both units of a slot are stopped, and exit codes are ignored.
    for (int i = 0; i < kSlots; ++i) m_runner->run({"systemctl", "--user", "stop", unit(i) + ".timer", unit(i) + ".service"});
}

bool DesktopNotifications::schedule(int slot, long seconds, const std::string& title, const std::string& message) {
    // Slots run from 0 to kSlots - 1. systemd-run refuses a unit name that is still loaded, so a
    // waiting slot needs cancelling first.
    if (slot < 0 || slot >= kSlots || seconds < 1 || !available()) return false;
    // "--" ends the options of both programs: a title starting with "-" stays a title.
    const int rc = m_runner->run({"systemd-run", "--user", "--quiet", "--on-active=" + std::to_string(seconds), "--unit",
                                  unit(slot), "--", "notify-send", "--app-name=Carrot Trail", "--", title, message});
    if (rc != 0) eng::Log::info("Reminders: reminder " + std::to_string(slot) + " could not be scheduled");
    return rc == 0;
}
