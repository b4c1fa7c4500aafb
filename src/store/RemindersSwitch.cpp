#include "store/RemindersSwitch.h"

#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "store/PlayerReminders.h"

void RemindersSwitch::Toggle() {
    PlayerReminders::setEnabled(!PlayerReminders::enabled());
    Refresh();
}

void RemindersSwitch::Refresh() {
    if (!caption) return;
    caption->setText(eng::Localization::get("settings_reminders") + ": " +
                     eng::Localization::get(PlayerReminders::enabled() ? "settings_on" : "settings_off"));
}

void RemindersSwitch::onEnable() {
    Refresh();
    m_sub = eng::Localization::languageChanged().add([this] { Refresh(); });
}

void RemindersSwitch::onDisable() { eng::Localization::languageChanged().remove(m_sub); }
