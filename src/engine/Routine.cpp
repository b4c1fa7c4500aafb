#include "engine/Routine.h"

#include "engine/Time.h"

namespace eng {
namespace {

// Free frames by size class (64-byte steps); larger frames go to the heap as usual.
constexpr std::size_t kStep = 64, kClasses = 32;

struct FreeFrame {
    FreeFrame* next;
};

// Kept for the life of the program, with no destructor: a routine of a world that
// goes down late at exit may still hand its frame back.
struct FramePool {
    FreeFrame* free[kClasses] = {};
};

FramePool& pool() {
    thread_local FramePool p;
    return p;
}

std::size_t classOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c >= kClasses) return ::operator new(size);
    FramePool& p = pool();
    if (FreeFrame* f = p.free[c]) {
        p.free[c] = f->next;
        return f;
    }
    return ::operator new(c * kStep);
}

void Routine::keepFramesReady() {
    // A few of each size up to 1 KB, the routines' usual frames; once per thread.
    constexpr std::size_t kReadyClasses = 16, kReadyEach = 8;
    thread_local bool ready = false;
    if (ready) return;
    ready = true;
    FramePool& p = pool();
    for (std::size_t c = 1; c <= kReadyClasses; ++c)
        for (std::size_t i = 0; i < kReadyEach; ++i) {
            auto* f = static_cast<FreeFrame*>(::operator new(c * kStep));
            f->next = p.free[c];
            p.free[c] = f;
        }
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = classOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    FramePool& p = pool();
    f->next = p.free[c];
    p.free[c] = f;
}

void WaitAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
    RoutineState& s = *h.promise().state;
    s.kind = kind;
    s.frame = Time::frameCount();
    if (kind == WaitKind::Scaled) s.until = Time::timeExact() + seconds;
    else if (kind == WaitKind::Realtime) s.until = Time::realtimeSinceStartup() + seconds;
    else s.until = 0;
    s.leaf = h;
}

}  // namespace eng
