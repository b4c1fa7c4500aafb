#pragma once
// Frame time. The simulation always steps by a fixed 1/60 s of real time;
// scaled time is that step times the time scale (0 freezes scaled timers).
#include <cstdint>
#include <vector>

namespace eng {

class Time {
public:
    static constexpr double kStep = 1.0 / 60.0;

    static float deltaTime() { return float(s_delta); }
    static float unscaledDeltaTime() { return float(s_unscaledDelta); }
    static float time() { return float(s_time); }
    static double timeExact() { return s_time; }
    static double realtimeSinceStartup() { return s_realtime; }
    // The scale scaled time runs at: 0 while anything holds the game still, else the set scale.
    static float timeScale() { return s_holds.empty() ? s_timeScale : 0.0f; }
    static void setTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }

    // What stands the game still (a pause window, a tutorial window, a hit-stop)
    // holds time under its own key and lets go of its own hold only, so that one
    // of them ending can never set the game running behind another.
    static void hold(const void* holder, bool on);
    static bool isHeld() { return !s_holds.empty(); }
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
    static inline std::vector<const void*> s_holds;
};

}  // namespace eng
