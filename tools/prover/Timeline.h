#pragma once
// The prover's inputs: a sorted list of presses. A tap holds both jump buttons
// (as a touch does); the other kinds hold the vertical axis, alone or with a
// tap (down + tap drops through a one-way platform).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace prover {

enum class Press : uint8_t { Tap, Up, Down, DownTap };

struct Event {
    int32_t frame = 0;  // first frame held
    int16_t hold = 1;   // frames held
    Press kind = Press::Tap;
    int32_t end() const { return frame + hold; }  // first frame no longer held
};

const char* pressName(Press p);

class Timeline {
public:
    std::vector<Event> events;

    // What the timeline holds on `frame`, before the driver's own presses.
    eng::InputState at(int64_t frame) const;
    // The frame after the last press (the first frame a new press may start on).
    int32_t freeFrom() const;
    std::string describe() const;

private:
    mutable size_t m_cursor = 0;  // frames are asked in order; this keeps it linear
};

}  // namespace prover
