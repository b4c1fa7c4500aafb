#include "engine/Routine.h"

#include "engine/Time.h"

namespace eng {

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState& s = *h.promise().state;
    s.kind = kind;
    s.frame = Time::frameCount();
    if (kind == WaitKind::Scaled) s.until = Time::timeExact() + seconds;
    else if (kind == WaitKind::Realtime) s.until = Time::realtimeSinceStartup() + seconds;
    else s.until = 0;
    s.leaf = h;
}

}  // namespace eng
