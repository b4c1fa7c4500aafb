#pragma once
// Frame time. The simulation always steps by a fixed 1/60 s of real time;
// scaled time is that step times the time scale (0 freezes scaled timers).
#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr double kStep = 1.0 / 60.0;

    static float deltaTime() { return float(s_delta); }
    static float unscaledDeltaTime() { return float(s_unscaledDelta); }
    static float time() { return float(s_time); }
    static double timeExact() { return s_time; }
    static double realtimeSinceStartup() { return s_realtime; }
    static float timeScale() { return s_timeScale; }
    static void setTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return s_frame; }
    static int targetFrameRate() { return s_targetFrameRate; }
    static void setTargetFrameRate(int fps) { s_targetFrameRate = fps; }

    // Engine side: begin a frame that covers `realSeconds` of real time.
    static void beginFrame(double realSeconds);
    static void reset();
    // Real time that passed without frames (the app was paused, a test skips ahead).
    static void addRealtime(double seconds) { s_realtime += seconds; }

private:
    static inline double s_delta = 0, s_unscaledDelta = 0, s_time = 0, s_realtime = 0;
    static inline float s_timeScale = 1;
    static inline int64_t s_frame = 0;
    static inline int s_targetFrameRate = 60;
};

}  // namespace eng
