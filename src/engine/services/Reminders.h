#pragma once
// The local notification service as the game sees it: when the game goes to
// the background or quits, the progress record asks for the player's reminders
// (cancel what is scheduled, schedule them anew). The notification service of
// the platform the game runs on fills the slot; until one does, asking does
// nothing.
#include <functional>

class Reminders {
public:
    static inline std::function<void()> schedule;

    static void request() {
        if (schedule) schedule();
    }
};
