// Routines and scheduled calls: scaled and real time, time scale 0, ordering within a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"

using eng::GameObject;
using eng::Time;
using eng::testing::TestWorld;

namespace {

// Drives routines and named calls through single frames of a TestWorld and checks when each one
// ran. The Host component is the witness: marks and its own after-update hook write "what@frame"
// into one log, so the order of entries shows the order of phases within a frame. A step lasts
// 1/60 s and the first step is frame 1, so a wait of 0.1 s ends on frame 6. Work is started
// between steps, then the log is read.
class Host : public eng::Component {
public:
    std::vector<std::string> log;
    void onAfterUpdate() override { log.push_back("after@" + std::to_string(Time::frameCount())); }
    void mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

class Routines : public ::testing::Test {
protected:
    TestWorld m_world;
    // Members are initialised in declaration order, so the world exists before this object is
    // created.
    Host& m_host = GameObject::create("host").addComponent<Host>();
};

// The name is taken by value because the coroutine keeps its own copy of it; a reference to the
// caller's temporary would dangle after the first wait. The Host is held by reference and has to
// outlive the waits.
eng::Routine waitThenMark(Host& h, float seconds, bool realtime, std::string name) {
    if (realtime) co_await eng::waitRealtime(seconds);
    else co_await eng::wait(seconds);
    h.mark(name);
}

TEST_F(Routines, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
    m_host.startRoutine(waitThenMark(m_host, 1.0f, false, "done"));
    m_world.step(59);
    EXPECT_TRUE(std::find(m_host.log.begin(), m_host.log.end(), "done@59") == m_host.log.end());
    // 60 steps of 1/60 s make up the full second.
    m_world.step();
    EXPECT_NE(std::find(m_host.log.begin(), m_host.log.end(), "done@60"), m_host.log.end());
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsAndInvokesButNotRealtimeWaits) {
    int calls = 0;
    m_host.bindMethod("Ping", [&] { ++calls; });
    m_host.invoke("Ping", 0.5f);
    m_host.startRoutine(waitThenMark(m_host, 0.5f, false, "scaled"));
    m_host.startRoutine(waitThenMark(m_host, 0.5f, true, "real"));
    // Set after both waits and the call are pending, so it has to freeze work already under way.
    Time::setTimeScale(0);
    m_world.step(120);
    // Matches the start of an entry: rfind from position 0 can only find the prefix there.
    auto has = [&](const std::string& prefix) {
        return std::any_of(m_host.log.begin(), m_host.log.end(), [&](auto& l) { return l.rfind(prefix, 0) == 0; });
    };
    // 120 frozen frames are still 2 s of real time, and 0.5 s of it is over on frame 30.
    EXPECT_TRUE(has("real@30"));
    EXPECT_FALSE(has("scaled"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    Time::setTimeScale(1);
    m_world.step(30);
    // The frozen frames count for nothing, so the scaled wait needs 30 more: 120 + 30 = 150.
    EXPECT_TRUE(has("scaled@150"));
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, RealtimeWaitSeesRealTimeThatPassedWithoutFrames) {
    m_host.startRoutine(waitThenMark(m_host, 30.0f, true, "real"));
    m_world.step();
    // Without this jump the 30 s wait would take 1800 frames; with it, the next frame finds the
    // wait over.
    m_world.advanceRealTime(60);  // the app was in the background
    m_world.step();
    EXPECT_EQ(m_host.log.back(), "after@2");
    EXPECT_EQ(m_host.log[m_host.log.size() - 2], "real@2");
}

// Passes through each kind of wait in turn, so the frame number and the place beside "after" show
// where each resumes. The body runs up to its first wait inside startRoutine, which is why "begin"
// carries the frame before the next step.
eng::Routine frameSteps(Host& h) {
    h.mark("begin");
    co_await eng::nextFrame();
    h.mark("next");
    co_await eng::endOfFrame();
    h.mark("end");
    co_await eng::wait(0);
    h.mark("zero");
}

TEST_F(Routines, NextFrameEndOfFrameAndZeroWaitEachYieldOnce) {
    m_world.step();
    // Drops "after@1" so the expected list starts with the routine's own first mark.
    m_host.log.clear();
    m_host.startRoutine(frameSteps(m_host));
    m_world.step(2);
    // Started outside a frame at frame 1; routines resume after updates, end-of-frame after the after-frame calls.
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"begin@1", "next@2", "after@2", "end@2", "zero@3", "after@3"}));
}

eng::Routine inner(Host& h) {
    co_await eng::wait(0.1f);
    h.mark("inner");
}
eng::Routine outer(Host& h) {
    // The outer routine goes on in the same frame in which the inner one ends, before the
    // after-frame calls.
    co_await inner(h);
    h.mark("outer");
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEnd) {
    m_host.startRoutine(outer(m_host));
    m_world.step(6);
    // Frame 6 ends with inner, outer, after, hence the offsets 3 and 2 from the end.
    EXPECT_EQ(m_host.log[m_host.log.size() - 3], "inner@6");
    EXPECT_EQ(m_host.log[m_host.log.size() - 2], "outer@6");
}

TEST_F(Routines, StoppedOrDeactivatedRoutinesNeverResume) {
    auto id = m_host.startRoutine(waitThenMark(m_host, 0.1f, false, "a"));
    m_host.startRoutine(waitThenMark(m_host, 0.1f, false, "b"));
    m_host.stopRoutine(id);
    m_world.step(3);
    m_host.gameObject().setActive(false);  // stops "b" too
    // Being active again must not revive "b"; both waits would have ended on frame 6, well within
    // the 13 frames run.
    m_host.gameObject().setActive(true);
    m_world.step(10);
    for (auto& l : m_host.log) EXPECT_EQ(l.rfind("after", 0), 0u) << l;
}

// Each component keeps its own routines: stopping one component's (by id, all,
// or by its object going inactive) leaves every other's running, also when the
// world's entry of an ended routine has been given to another component since,
// and when a component is a copy of one with routines.
TEST_F(Routines, StoppingAComponentsRoutinesLeavesEveryOtherComponentsRunning) {
    Host& other = GameObject::create("other").addComponent<Host>();
    m_host.startRoutine(waitThenMark(m_host, 0.02f, false, "short"));  // ends on frame 2, its entry is reused
    m_world.step(3);
    const auto kept = other.startRoutine(waitThenMark(other, 0.1f, false, "kept"));
    const auto stopped = other.startRoutine(waitThenMark(other, 0.1f, false, "stopped"));
    // This component's only routine has already ended, so there is nothing of its own to stop, and
    // the entry it once had may now belong to "kept".
    m_host.stopAllRoutines();
    m_host.stopRoutine(kept);  // another component's id stops nothing
    other.stopRoutine(stopped);
    auto& many = GameObject::create("many").addComponent<Host>();
    for (int i = 0; i < 50; ++i) many.startRoutine(waitThenMark(many, 0.1f, false, "many"));
    many.gameObject().setActive(false);
    m_world.step(10);
    // Adding "@" makes the whole name match, not just its beginning.
    auto count = [](const Host& h, const std::string& what) {
        return std::count_if(h.log.begin(), h.log.end(), [&](auto& l) { return l.rfind(what + "@", 0) == 0; });
    };
    EXPECT_EQ(count(m_host, "short"), 1);
    EXPECT_EQ(count(other, "kept"), 1);
    EXPECT_EQ(count(other, "stopped"), 0);
    EXPECT_EQ(count(many, "many"), 0);
    // Destroyed with routines still waiting, the many leave nothing behind that a new one could trip on.
    eng::destroyImmediate(many.gameObject());
    other.startRoutine(waitThenMark(other, 0.05f, false, "later"));
    m_world.step(5);
    EXPECT_EQ(count(other, "later"), 1);
}

// Destroying the object does not cut off the running body; the routine is dropped at its next
// wait.
eng::Routine selfDestruct(Host& h) {
    co_await eng::wait(0.05f);
    eng::destroyImmediate(h.gameObject());
    h.mark("still runs to its next wait");
    co_await eng::wait(1);
    h.mark("never");
}

TEST_F(Routines, ARoutineMayDestroyItsOwnObject) {
    m_host.startRoutine(selfDestruct(m_host));
    // A surviving 1 s wait would end on frame 63, so 120 frames are enough to show "never".
    m_world.step(120);
    EXPECT_EQ(m_host.log.back(), "still runs to its next wait@3");
}

TEST_F(Routines, ScheduledCallsRunByDueTimeThenOrderAndCanBeCancelled) {
    std::vector<std::string> calls;
    // n is captured by value because each bound call needs its own name after the loop has moved
    // on.
    for (const char* n : {"A", "B", "C", "Tick"}) m_host.bindMethod(n, [&calls, n] { calls.push_back(n); });
    m_host.invoke("B", 0.1f);
    m_host.invoke("A", 0.05f);
    m_host.invoke("C", 0.1f);
    m_host.invokeRepeating("Tick", 0.0f, 0.5f);
    EXPECT_TRUE(m_host.isInvoking("C"));
    m_host.cancelInvoke("C");
    EXPECT_FALSE(m_host.isInvoking("C"));
    // The ticks fall on frames 1, 30 and 60, with A on frame 3 and B on frame 6 in between.
    m_world.step(61);  // ticks at 0, 0.5 and 1.0 s
    EXPECT_EQ(calls, (std::vector<std::string>{"Tick", "A", "B", "Tick", "Tick"}));
    // Without a name it cancels everything, the repeating call included, which would otherwise
    // tick twice more in the next 60 frames.
    m_host.cancelInvoke();
    m_world.step(60);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(Routines, ScheduledCallsFollowRoutinesAndPrecedeAfterFrameCalls) {
    m_host.bindMethod("Call", [&] { m_host.mark("call"); });
    // Scheduled before the routine starts and due on the same frame 3, yet it runs second: the
    // phase decides, not the order of starting.
    m_host.invoke("Call", 0.05f);
    m_host.startRoutine(waitThenMark(m_host, 0.05f, false, "routine"));
    m_world.step(3);
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"after@1", "after@2", "routine@3", "call@3", "after@3"}));
}

TEST_F(Routines, InvokingAnUnboundNameLogsInsteadOfCrashing) {
    m_host.invoke("Missing", 0);
    m_world.step();
    EXPECT_TRUE(eng::Log::contains("Missing"));
}

}  // namespace
