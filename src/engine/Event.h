#pragma once
// A class-wide event: subscribers add a callback when enabled and remove it
// with the id they got when disabled. Raising tolerates changes during the call.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

template <typename... Args>
class Event {
public:
    using Id = uint64_t;
    Id add(std::function<void(Args...)> fn) {
        m_slots.push_back({++m_nextId, std::move(fn)});
        return m_nextId;
    }
    void remove(Id id) {
        // The slots stay in the order of their ids, so a crowd of subscribers
        // leaving one by one costs each a search, not a walk over all.
        auto it = std::lower_bound(m_slots.begin(), m_slots.end(), id, [](const Slot& s, Id v) { return s.id < v; });
        if (it != m_slots.end() && it->id == id) it->fn = nullptr;
        m_dirty = true;
    }
    void raise(Args... args) {
        const size_t n = m_slots.size();  // callbacks added while raising wait for the next raise
        ++m_depth;
        for (size_t i = 0; i < n; ++i) {
            auto fn = m_slots[i].fn;
            if (fn) fn(args...);
        }
        --m_depth;
        if (m_dirty && m_depth == 0) {  // a raise inside a callback must not shift the outer loop
            std::erase_if(m_slots, [](const Slot& s) { return !s.fn; });
            m_dirty = false;
        }
    }
    void clear() { m_slots.clear(); }
    size_t size() const {
        size_t n = 0;
        for (auto& s : m_slots) n += s.fn ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<Slot> m_slots;
    Id m_nextId = 0;
    bool m_dirty = false;
    int m_depth = 0;
};

}  // namespace eng
