#pragma once
// Where the progress record asks for the reminder notifications when the game
// goes to the background or quits. The notifications component plugs its two
// requests in when it exists; until then asking does nothing.
#include <functional>

class NotificationHooks {
public:
    static inline std::function<void()> android;
    static inline std::function<void()> iOS;

    static void RequestAndroidNotifications() {
        if (android) android();
    }
    static void RequestiOSNotifications() {
        if (iOS) iOS();
    }
};
