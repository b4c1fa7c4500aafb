// The state runner: order of enter/exit, Overwrite against Safe inside transitions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/StateMachine.h"

using eng::StateMachine;
using eng::StateTransition;

namespace {

// Runs StateMachine with handlers that write their names to a log, then compares the log with the
// exact order expected. An Owner binds enter, update and exit for each state, and its hook lets a
// test ask for another change while a handler is still running. That nesting is the main subject:
// Overwrite acts at once inside the running handler, while Safe waits until the transition under
// way has finished. Tests call take() between steps, so each comparison covers only what ran since
// the last one.
enum class S { Normal = 0, A = 1, B = 2, C = 3, D = 4, Left = -2 };

const char* name(S s) {
    switch (s) {
        case S::Normal: return "Normal";
        case S::A: return "A";
        case S::B: return "B";
        case S::C: return "C";
        case S::D: return "D";
        case S::Left: return "Left";
    }
    return "?";
}

using Log = std::vector<std::string>;

// An owner whose handlers write what ran; `during` hooks let a handler change state.
struct Owner {
    StateMachine<S> fsm;
    Log log;
    // Runs between a handler's first line and its ".end" line, so whatever it sets off shows up
    // nested between the two.
    std::function<void(S, const char*)> during;  // called in the middle of every handler

    Owner() {
        // The handlers capture this, so an Owner must stay where it was built; a copy's handlers
        // would write into the original.
        for (S s : {S::Normal, S::A, S::B, S::C, S::D, S::Left})
            fsm.bind(s, {[this, s] { handler(s, "enter"); }, [this, s] { handler(s, "update"); },
                         [this, s] { handler(s, "exit"); }});
    }
    void handler(S s, const char* what) {
        log.push_back(std::string(name(s)) + "." + what);
        if (during) {
            // Calls a copy, so a hook that replaces or clears during does not destroy the function
            // that is still running.
            auto hook = during;
            hook(s, what);
        }
        log.push_back(std::string(name(s)) + "." + what + ".end");
    }
    Log take() {
        Log out = log;
        log.clear();
        return out;
    }
};

TEST(StateMachine, FirstChangeOnlyEntersLaterChangesExitThenEnterAndSameStateIsIgnored) {
    Owner o;
    EXPECT_FALSE(o.fsm.hasState());
    // Before the first change state() reports the enum's zero value, so only hasState() tells
    // "none" from a real Normal.
    EXPECT_EQ(o.fsm.state(), S::Normal);
    o.fsm.update();  // nothing current yet
    o.fsm.changeState(S::A, StateTransition::Safe);
    EXPECT_EQ(o.take(), (Log{"A.enter", "A.enter.end"}));
    o.fsm.update();
    EXPECT_EQ(o.take(), (Log{"A.update", "A.update.end"}));
    o.fsm.changeState(S::Left, StateTransition::Overwrite);
    EXPECT_EQ(o.take(), (Log{"A.exit", "A.exit.end", "Left.enter", "Left.enter.end"}));
    EXPECT_EQ(o.fsm.state(), S::Left);
    EXPECT_EQ(o.fsm.lastState(), S::A);
    // Even Overwrite does not restart the current state: neither exit nor enter runs.
    o.fsm.changeState(S::Left, StateTransition::Overwrite);
    EXPECT_TRUE(o.take().empty());
}

TEST(StateMachine, StatesWithoutHandlersAreEnteredQuietly) {
    StateMachine<S> fsm;
    int updates = 0;
    fsm.bind(S::A, {nullptr, [&] { ++updates; }, nullptr});
    // A state without handlers still becomes current. The update in D does nothing, so only the
    // two updates in A are counted, and D is remembered as the last state.
    fsm.changeState(S::D, StateTransition::Overwrite);  // never bound
    fsm.update();
    fsm.changeState(S::A, StateTransition::Overwrite);
    fsm.update();
    fsm.update();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(fsm.lastState(), S::D);
}

struct NestedCase {
    const char* label;
    const char* hookIn;  // "enter" of B or "exit" of A
    StateTransition kind;
    Log expected;
};

// GoogleTest finds this by argument type and prints the label instead of the raw bytes of the
// struct.
void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.label; }

class NestedChange : public ::testing::TestWithParam<NestedCase> {};

// The owner goes A -> B; a handler of that transition asks for C.
TEST_P(NestedChange, OrderOfHandlers) {
    const NestedCase& c = GetParam();
    Owner o;
    o.fsm.changeState(S::A, StateTransition::Overwrite);
    // Drops the lines from entering A, so the expected logs begin with the change to B.
    o.take();
    bool fired = false;
    o.during = [&](S s, const char* what) {
        const bool here = std::string(c.hookIn) == "enter" ? (s == S::B && std::string(what) == "enter")
                                                           : (s == S::A && std::string(what) == "exit");
        // The flag limits the hook to one request, whatever further handlers that request sets
        // off.
        if (here && !fired) {
            fired = true;
            o.fsm.changeState(S::C, c.kind);
            // Marks the moment changeState returned to the handler: after C's lines for Overwrite,
            // before them for Safe. The suffix tells whether the outer transition was still open.
            o.log.push_back(o.fsm.inTransition() ? "asked.in" : "asked.out");
        }
    };
    o.fsm.changeState(S::B, StateTransition::Overwrite);
    EXPECT_EQ(o.take(), c.expected) << c.label;
    EXPECT_EQ(o.fsm.state(), S::C);
    EXPECT_FALSE(o.fsm.inTransition());
}

// Overwrite from B's enter leaves B and enters C inside that handler, so "B.enter.end" comes last.
// From A's exit it only replaces the target: A is not exited twice and B never appears. Safe lets
// the change to B finish in both cases and then makes an ordinary change from B to C.
INSTANTIATE_TEST_SUITE_P(
    Transitions, NestedChange,
    ::testing::Values(
        NestedCase{"overwrite from enter", "enter", StateTransition::Overwrite,
                   {"A.exit", "A.exit.end", "B.enter", "B.exit", "B.exit.end", "C.enter", "C.enter.end", "asked.in",
                    "B.enter.end"}},
        NestedCase{"safe from enter", "enter", StateTransition::Safe,
                   {"A.exit", "A.exit.end", "B.enter", "asked.in", "B.enter.end", "B.exit", "B.exit.end", "C.enter",
                    "C.enter.end"}},
        NestedCase{"overwrite from exit: B is never entered", "exit", StateTransition::Overwrite,
                   {"A.exit", "C.enter", "C.enter.end", "asked.in", "A.exit.end"}},
        NestedCase{"safe from exit", "exit", StateTransition::Safe,
                   {"A.exit", "asked.in", "A.exit.end", "B.enter", "B.enter.end", "B.exit", "B.exit.end", "C.enter",
                    "C.enter.end"}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "safe from exit" becomes
        // "safe_from_exit". The cast is needed because isalnum is undefined for negative char
        // values.
        std::string n = info.param.label;
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(StateMachine, WaitingSafeChangesRunInOrderAndAnOverwriteDropsThem) {
    Owner o;
    o.fsm.changeState(S::A, StateTransition::Overwrite);
    o.during = [&](S s, const char* what) {
        if (s == S::B && std::string(what) == "enter") {
            // Both requests wait for B's enter to finish and then run first in, first out, so C is
            // really entered before D.
            o.fsm.changeState(S::C, StateTransition::Safe);
            o.fsm.changeState(S::D, StateTransition::Safe);
        }
    };
    o.take();
    o.fsm.changeState(S::B, StateTransition::Overwrite);
    Log entered;
    // Matches only the start lines; the ones for finished handlers end in ".enter.end".
    for (auto& l : o.take())
        if (l.ends_with(".enter")) entered.push_back(l);
    EXPECT_EQ(entered, (Log{"B.enter", "C.enter", "D.enter"}));

    o.during = [&](S s, const char* what) {
        if (s == S::A && std::string(what) == "enter") {
            // C is waiting when the Overwrite to B arrives. The Overwrite clears the queue, so the
            // machine rests in B instead of going on to C afterwards.
            o.fsm.changeState(S::C, StateTransition::Safe);
            o.fsm.changeState(S::B, StateTransition::Overwrite);
        }
    };
    o.fsm.changeState(S::A, StateTransition::Overwrite);
    EXPECT_EQ(o.fsm.state(), S::B);
    for (auto& l : o.take()) EXPECT_NE(l, "C.enter");
}

TEST(StateMachine, ChangeInsideUpdateTakesEffectAtOnceAndTheHandlerFinishes) {
    Owner o;
    o.fsm.changeState(S::Normal, StateTransition::Safe);
    o.during = [&](S s, const char* what) {
        // An update is not a transition, so there is nothing for Safe to wait for and it acts at
        // once, like Overwrite.
        if (s == S::Normal && std::string(what) == "update") o.fsm.changeState(S::A, StateTransition::Safe);
    };
    o.take();
    o.fsm.update();
    // The old handler still runs to its end after A has been entered, so code after a changeState
    // call in an update already works with the new state. A gets no update in this same call; its
    // first comes with the next one.
    EXPECT_EQ(o.take(), (Log{"Normal.update", "Normal.exit", "Normal.exit.end", "A.enter", "A.enter.end",
                             "Normal.update.end"}));
    o.fsm.update();
    EXPECT_EQ(o.take(), (Log{"A.update", "A.update.end"}));
}

}  // namespace
