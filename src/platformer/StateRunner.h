#pragma once
// Runs one member of a state enumeration at a time, calling its Enter, Update
// and Exit handlers. Overwrite switches at once (exit the old state, enter the
// new one); Safe does the same but waits while a switch is in progress, so a
// Safe change made from inside an Enter or Exit handler happens right after it.
#include <functional>
#include <map>
#include <optional>
#include <utility>

enum class StateTransition { Overwrite, Safe };

template <typename E>
class StateRunner {
public:
    struct Handlers {
        std::function<void()> enter, update, exit;
    };

    void bind(E state, Handlers h) { m_handlers[state] = std::move(h); }
    E State() const { return m_state; }
    bool started() const { return m_started; }

    void ChangeState(E next, StateTransition how = StateTransition::Overwrite) {
        if (how == StateTransition::Safe && m_switching) {
            m_queued = next;
            return;
        }
        m_switching = true;
        if (m_started) run(m_state, &Handlers::exit);
        m_state = next;
        m_started = true;
        run(m_state, &Handlers::enter);
        m_switching = false;
        if (m_queued) {
            E q = *m_queued;
            m_queued.reset();
            ChangeState(q, StateTransition::Overwrite);
        }
    }
    void Update() {
        if (m_started) run(m_state, &Handlers::update);
    }

private:
    void run(E state, std::function<void()> Handlers::*which) {
        auto it = m_handlers.find(state);
        if (it != m_handlers.end() && it->second.*which) (it->second.*which)();
    }
    std::map<E, Handlers> m_handlers;
    E m_state{};
    bool m_started = false;
    bool m_switching = false;
    std::optional<E> m_queued;
};
