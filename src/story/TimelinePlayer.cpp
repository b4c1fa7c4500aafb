/*
 * Walks a timeline's steps in one coroutine; the timeline is held by reference and must outlive
 * the routine.
 */
#include "story/TimelinePlayer.h"

namespace story {

eng::Routine TimelinePlayer::play(const Timeline& t, std::function<void(const Step&)> run) {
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

}  // namespace story
