/*
 * Flips the saved reminder setting and shows it in a caption. The state is read from
 * PlayerReminders at each refresh, so there is no second copy to keep in step.
 */
#include "store/RemindersSwitch.h"

#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "store/PlayerReminders.h"

void RemindersSwitch::toggle() {
    PlayerReminders::setEnabled(!PlayerReminders::enabled());
    refresh();
}

void RemindersSwitch::refresh() {
    if (!caption) return;
    caption->setText(eng::Localization::get("settings_reminders") + ": " +
                     eng::Localization::get(PlayerReminders::enabled() ? "settings_on" : "settings_off"));
}

void RemindersSwitch::onEnable() {
    refresh();
    m_sub = eng::Localization::languageChanged().add([this] { refresh(); });
}

// The subscription holds a pointer to this switch, so it has to end before the switch goes away.
void RemindersSwitch::onDisable() { eng::Localization::languageChanged().remove(m_sub); }
