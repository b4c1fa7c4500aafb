#include "engine/Time.h"

namespace eng {

void Time::beginFrame(double realSeconds) {
    s_unscaledDelta = realSeconds;
    s_delta = realSeconds * s_timeScale;
    s_time += s_delta;
    s_realtime += realSeconds;
    ++s_frame;
}

void Time::reset() {
    s_delta = s_unscaledDelta = s_time = s_realtime = 0;
    s_timeScale = 1;
    s_frame = 0;
    s_targetFrameRate = 60;
}

}  // namespace eng
