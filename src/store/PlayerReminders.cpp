/*
 * Schedules a fixed set of desktop notifications when asked, if the saved setting allows it. The
 * notification service is made on first use and can be replaced, so callers go through service()
 * and keep no pointer of their own.
 */
#include "store/PlayerReminders.h"

#include "engine/services/Localization.h"
#include "progress/SaveSystem.h"
#include "services/DesktopNotifications.h"

// Delays in seconds: 45 minutes, 6 hours, 1 day and 3 days. The position in the table is the id
// given to the scheduler.
const PlayerReminders::Reminder PlayerReminders::kReminders[4] = {
    {2700, "reminder_title_0", "reminder_message_0"},
    {21600, "reminder_title_1", "reminder_message_1"},
    {86400, "reminder_title_2", "reminder_message_2"},
    {259200, "reminder_title_3", "reminder_message_3"},
};

namespace {
std::unique_ptr<DesktopNotifications>& slot() {
    static std::unique_ptr<DesktopNotifications> s;
    return s;
}
}  // namespace

DesktopNotifications& PlayerReminders::service() {
    if (!slot()) slot() = std::make_unique<DesktopNotifications>();
    return *slot();
}

// Setting null drops the current service, and the next call of service() makes a default one.
void PlayerReminders::setService(std::unique_ptr<DesktopNotifications> s) { slot() = std::move(s); }

bool PlayerReminders::enabled() { return SaveSystem::getInt(kSettingKey, 0) == 1; }

void PlayerReminders::setEnabled(bool on) {
    SaveSystem::setInt(kSettingKey, on ? 1 : 0);
    // Turned off: what was scheduled goes too.
    if (!on) service().cancelAll();
}

void PlayerReminders::request() {
    if (!enabled()) return;
    DesktopNotifications& s = service();
    // Cancelling first keeps reminders from an earlier request from arriving beside the new ones.
    // Texts are looked up now, so they are in the language set at this moment.
    s.cancelAll();
    for (int i = 0; i < 4; ++i)
        s.schedule(i, kReminders[i].seconds, eng::Localization::get(kReminders[i].title),
                   eng::Localization::get(kReminders[i].message));
}
