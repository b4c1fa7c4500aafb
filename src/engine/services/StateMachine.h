#pragma once
// Runs the states of an enumeration: the owner binds <State>_Enter, _Update and
// _Exit per member and calls Update() from its own onUpdate.
//
//   fsm.bind(States::Normal, {nullptr, [this] { normalUpdate(); }, nullptr});
//   fsm.changeState(States::LadderClimb, StateTransition::Safe);
//
// A transition is: exit of the current state (none before the first change),
// then the new state becomes current, then its enter. Rules:
// - Overwrite: the change happens at once, also from inside an enter or exit
//   handler. Called during an exit, the state being left is not exited a second
//   time and the interrupted transition does not go on to its own target; called
//   during an enter, the state being entered is exited at once (its enter has
//   begun) and the interrupted transition ends there. Any Safe changes that were
//   waiting are dropped: the Overwrite has the last word.
// - Safe: outside a transition it is the same as Overwrite. Inside one (called
//   from an enter or exit handler) it waits until the outermost transition has
//   finished, then runs; several waiting changes run in the order asked.
// - A change to the state that is already current, outside a transition, does
//   nothing (neither exit nor enter run). A second "go to Respawn" while
//   respawning therefore leaves the running respawn alone.
// - Update() calls the current state's update handler; a change made inside it
//   takes effect at once, and the rest of that handler still runs.
// Unbound handlers, and states never bound, simply do nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

enum class StateTransition { Overwrite, Safe };

struct StateHandlers {
    std::function<void()> enter;
    std::function<void()> update;
    std::function<void()> exit;
};

template <typename S>
class StateMachine {
public:
    void bind(S state, StateHandlers handlers) {
        m_handlers[state] = std::move(handlers);
        if (m_current && *m_current == state) m_currentHandlers = &m_handlers[state];
    }

    // Overwrite is what the game uses for nearly every change, so it is the default.
    void changeState(S next, StateTransition transition = StateTransition::Overwrite) {
        if (transition == StateTransition::Safe && m_depth > 0) {
            m_waiting.push_back(next);
            return;
        }
        m_waiting.clear();
        if (m_depth == 0 && m_current && *m_current == next) return;
        run(next);
        // Only the outermost transition hands over to the waiting Safe changes.
        while (m_depth == 0 && !m_waiting.empty()) {
            const S queued = m_waiting.front();
            m_waiting.erase(m_waiting.begin());
            if (m_current && *m_current == queued) continue;
            run(queued);
        }
    }

    void update() {
        if (m_currentHandlers && m_currentHandlers->update) {
            auto fn = m_currentHandlers->update;  // the handler may change state or rebind
            fn();
        }
    }

    // The current state; the enumeration's zero value before the first change.
    S state() const { return m_current.value_or(S{}); }
    bool hasState() const { return m_current.has_value(); }
    // The state left by the latest change (the zero value before there was one).
    S lastState() const { return m_last.value_or(S{}); }
    bool inTransition() const { return m_depth > 0; }

private:
    void run(S next) {
        const uint64_t id = ++m_serial;
        ++m_depth;
        if (m_current && !m_exiting) {
            m_exiting = true;
            call(m_currentHandlers, &StateHandlers::exit);
            m_exiting = false;
            if (m_serial != id) {  // overwritten from inside the exit
                --m_depth;
                return;
            }
        }
        // Overwritten during an exit: the state being left is done with, whoever left it.
        m_exiting = false;
        m_last = m_current;
        m_current = next;
        auto it = m_handlers.find(next);
        m_currentHandlers = it == m_handlers.end() ? nullptr : &it->second;
        call(m_currentHandlers, &StateHandlers::enter);
        --m_depth;
    }

    static void call(StateHandlers* h, std::function<void()> StateHandlers::*which) {
        if (!h || !(h->*which)) return;
        auto fn = h->*which;  // a copy: the handler may rebind its own state
        fn();
    }

    std::map<S, StateHandlers> m_handlers;
    StateHandlers* m_currentHandlers = nullptr;
    std::optional<S> m_current, m_last;
    std::vector<S> m_waiting;
    uint64_t m_serial = 0;
    int m_depth = 0;
    bool m_exiting = false;
};

}  // namespace eng
