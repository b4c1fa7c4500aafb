#pragma once
// Plays a timeline inside a routine of the component that owns both: it waits
// the "wait" steps itself and hands every other step to the owner, which knows
// its own words.
#include "engine/Routine.h"
#include "story/Timeline.h"

namespace story {

class TimelinePlayer {
public:
    // The steps in order: waits are waited here, every other step is handed to `run`.
    template <typename Run>
    eng::Routine play(const Timeline& t, Run run) {
        m_waits = 0;
        for (const Step& s : t.steps) {
            if (s.op == "wait") {
                co_await eng::wait(s.seconds);
                ++m_waits;
            } else {
                run(s);
            }
        }
    }
    int waitsDone() const { return m_waits; }  // how many of its waits have passed

private:
    int m_waits = 0;
};

}  // namespace story
