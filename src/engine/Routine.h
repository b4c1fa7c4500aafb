#pragma once
// Timed routines as C++20 coroutines. A routine is started by a component,
// runs at once up to its first wait, and is resumed by the world each frame:
//
//   eng::Routine Blink() {
//       co_await eng::wait(0.5f);          // scaled seconds (frozen at time scale 0)
//       co_await eng::waitRealtime(1.2f);  // real seconds
//       co_await eng::nextFrame();
//       co_await eng::endOfFrame();        // after the after-frame calls of this frame
//       co_await OtherRoutine();           // runs a nested routine to its end
//   }
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/Coroutine.h"

namespace eng {

enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame };

// Shared by a routine and the routines it awaits: what the innermost one waits for.
struct RoutineState {
    WaitKind kind = WaitKind::None;
    double until = 0;
    int64_t frame = 0;  // frame in which the wait began
    coro::coroutine_handle<> leaf;
    bool done = false;
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        coro::coroutine_handle<> continuation;

        // Frames come from a pool of a few sizes, so that a routine started every
        // jump or pick-up reuses the memory of one that has ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    p.state->leaf = p.continuation;
                    return p.continuation;
                }
                p.state->done = true;
                return coro::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(coro::coroutine_handle<promise_type> h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            m_handle = o.m_handle;
            o.m_handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    explicit operator bool() const { return bool(m_handle); }
    coro::coroutine_handle<promise_type> handle() const { return m_handle; }

    // Makes sure a few free frames of every pooled size wait in this thread's
    // pool, so that the first routines of a kind started mid-level take one
    // instead of the heap's memory.
    static void keepFramesReady();

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    template <typename P>
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<P> parent) {
        auto& pp = parent.promise();
        auto& cp = m_handle.promise();
        cp.state = pp.state;
        cp.continuation = parent;
        cp.state->leaf = m_handle;
        cp.state->kind = WaitKind::None;
        return m_handle;
    }
    void await_resume() const noexcept {}

private:
    void destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    coro::coroutine_handle<promise_type> m_handle;
};

// The awaitables. They write what they wait for into the routine's shared state.
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }  // even a zero wait yields once
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) { return {WaitKind::Scaled, seconds}; }
inline WaitAwaiter waitRealtime(float seconds) { return {WaitKind::Realtime, seconds}; }
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0}; }

using RoutineId = uint64_t;

}  // namespace eng
