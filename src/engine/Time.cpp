/*
 * Advances static clocks once per frame, with scaled time standing still while any holder remains
 * in the list.
 */
#include "engine/Time.h"

#include <algorithm>

namespace eng {

void Time::beginFrame(double realSeconds) {
    s_unscaledDelta = realSeconds;
    s_delta = realSeconds * timeScale();
    s_time += s_delta;
    s_realtime += realSeconds;
    ++s_frame;
}

void Time::reset() {
    s_delta = s_unscaledDelta = s_time = s_realtime = 0;
    s_timeScale = 1;
    s_holds.clear();
    s_frame = 0;
    s_targetFrameRate = 60;
}

void Time::hold(const void* holder, bool on) {
    const auto it = std::find(s_holds.begin(), s_holds.end(), holder);
    // A repeated hold by the same key adds no second entry, so one release ends it.
    if (on && it == s_holds.end()) s_holds.push_back(holder);
    if (!on && it != s_holds.end()) s_holds.erase(it);
}

}  // namespace eng
