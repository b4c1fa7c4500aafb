#pragma once
// Plays a timeline inside a routine of the component that owns both: it waits
// the "wait" steps itself and hands every other step to the owner, which knows
// its own words.
#include <functional>

#include "engine/Routine.h"
#include "story/Timeline.h"

namespace story {

class TimelinePlayer {
public:
    // The steps in order: waits are waited here, every other step is handed to `run`.
    // (A function, not a template: a lambda held in a coroutine frame has no linkage.)
    eng::Routine play(const Timeline& t, std::function<void(const Step&)> run);
    int waitsDone() const { return m_waits; }  // how many of its waits have passed

private:
    int m_waits = 0;
};

}  // namespace story
