/*
 * Turns a list of presses into the input held on one frame, and into text for messages. Lookups
 * share a cursor, so asking for frames in rising order walks the list once.
 */
#include "Timeline.h"

#include <sstream>

namespace prover {

const char* pressName(Press p) {
    switch (p) {
        case Press::Tap: return "tap";
        case Press::Up: return "up";
        case Press::Down: return "down";
        case Press::DownTap: return "down+tap";
    }
    return "?";
}

eng::InputState Timeline::at(int64_t frame) const {
    eng::InputState s;
    // Starts over when the cursor is past the list or the event before it begins after this frame.
    if (m_cursor >= events.size() || (m_cursor > 0 && events[m_cursor - 1].frame > frame)) m_cursor = 0;
    while (m_cursor < events.size() && events[m_cursor].end() <= frame) ++m_cursor;
    if (m_cursor >= events.size()) return s;
    const Event& e = events[m_cursor];
    if (frame < e.frame) return s;
    switch (e.kind) {
        case Press::Tap: s.jump = s.doubleJump = true; break;
        case Press::Up: s.vertical = 1; break;
        case Press::Down: s.vertical = -1; break;
        case Press::DownTap:
            s.vertical = -1;
            // The axis goes down a frame before the buttons, as a thumb does.
            if (frame > e.frame) s.jump = s.doubleJump = true;
            break;
    }
    return s;
}

// A press at 10 held for 3 ends at 13, so this gives 14: frame 13 stays released.
int32_t Timeline::freeFrom() const { return events.empty() ? 1 : events.back().end() + 1; }

std::string Timeline::describe() const {
    std::ostringstream out;
    for (const Event& e : events) out << e.frame << ':' << pressName(e.kind) << '/' << e.hold << ' ';
    return out.str();
}

}  // namespace prover
