#pragma once
// The level's run timer: sums the time of every running span of the level
// (across deaths and revives), keeps its formatted text and posts best times.
#include <string>

#include "engine/Component.h"

class TimeCounter : public eng::Component {
public:
    static TimeCounter* Instance;

    float timer = 0;
    std::string timerFormatted;
    bool timerStarted = false;

    void startTimer() { timerStarted = true; }
    void stopTimer() { timerStarted = false; }
    // Reports `score` seconds to leaderboard `idx` as whole milliseconds (truncated).
    void postScore(int idx, float score);

    // "{0:D2}:{1:D2}<voffset=0.5em><size=60%> {2:D3}": minutes within the hour,
    // seconds, milliseconds, from the time rounded to the nearest millisecond.
    static std::string format(float seconds);
    // The same text written over `out`, reusing its memory (the every-frame update).
    static void formatInto(float seconds, std::string& out);
    // Levels with a leaderboard: every level but the last.
    static int leaderboards();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    int m_report = 0;
};
