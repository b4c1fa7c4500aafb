#include "level_ui/TimeCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Report.h"
#include "engine/Time.h"
#include "level/LevelContentHooks.h"
#include "level_ui/LevelUiHooks.h"
#include "progress/WorldTable.h"

TimeCounter* TimeCounter::Instance = nullptr;

std::string TimeCounter::format(float seconds) {
    std::string out;
    formatInto(seconds, out);
    return out;
}

void TimeCounter::formatInto(float seconds, std::string& out) {
    const long long ms = std::llround(double(seconds) * 1000.0);
    const long long totalSeconds = ms / 1000;
    // Minutes within the hour: a run of an hour or more shows only the minutes past it.
    if (ms >= 0) {
        // Written every frame of a run: the digits by hand, as the text's width is fixed
        // (printf showed in every frame of the browser build's profile).
        const auto digit = [](long long v) { return char('0' + v % 10); };
        const long long minutes = (totalSeconds / 60) % 60, secs = totalSeconds % 60, rest = ms % 1000;
        out = "00:00<voffset=0.5em><size=60%> 000";
        out[0] = digit(minutes / 10);
        out[1] = digit(minutes);
        out[3] = digit(secs / 10);
        out[4] = digit(secs);
        const size_t last = out.size() - 1;
        out[last - 2] = digit(rest / 100);
        out[last - 1] = digit(rest / 10);
        out[last] = digit(rest);
        return;
    }
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%02lld:%02lld<voffset=0.5em><size=60%%> %03lld", (totalSeconds / 60) % 60,
                                totalSeconds % 60, ms % 1000);
    out.assign(buf, size_t(std::clamp(n, 0, int(sizeof buf) - 1)));  // keeps the string's memory
}

void TimeCounter::onCreate() {
    Instance = this;
    LevelContentHooks::StopTimer = [] { if (Instance) Instance->stopTimer(); };
    timerFormatted = format(timer);
    m_report = eng::Report::addProvider([this](nlohmann::json& r) { r["timer"] = timer; });
}

void TimeCounter::onDestroy() {
    // Removed before the instance check, because each counter registers its own provider with a
    // captured this.
    eng::Report::removeProvider(m_report);
    if (Instance != this) return;
    Instance = nullptr;
    LevelContentHooks::StopTimer = nullptr;
}

void TimeCounter::onUpdate() {
    if (!timerStarted) return;
    timer += eng::Time::deltaTime();
    formatInto(timer, timerFormatted);
}

int TimeCounter::leaderboards() { return WorldTable::get().levelCount() - 1; }

void TimeCounter::postScore(int idx, float score) {
    // Levels past the last leaderboard have nowhere to post.
    if (idx < 0 || idx >= leaderboards() || !LevelUiHooks::ReportScore) return;
    LevelUiHooks::ReportScore(idx, static_cast<int64_t>(double(score) * 1000.0));
}
