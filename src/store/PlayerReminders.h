#pragma once
// The player's reminders: each time the game goes to the background (or
// quits), everything scheduled is cancelled and the four reminders are
// scheduled anew, so their delays count from the last time the player left.
// On the desktop they are off until the player turns them on in settings.
#include <memory>

class DesktopNotifications;

class PlayerReminders {
public:
    struct Reminder {
        long seconds;
        const char* title;    // term keys
        const char* message;
    };
    static const Reminder kReminders[4];
    static constexpr const char* kSettingKey = "RemindersOn";

    static void request();
    static bool enabled();
    static void setEnabled(bool on);
    // The service the reminders go to (tests put one with a recording runner).
    static DesktopNotifications& service();
    static void setService(std::unique_ptr<DesktopNotifications> s);
};
