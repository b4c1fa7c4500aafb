#pragma once
// The idle sound sources, first returned first handed out. It keeps one list and
// the index of its oldest entry, so that sources going round and round reuse the
// same memory (a deque frees and takes blocks as its ends move).
#include <cstddef>
#include <vector>

namespace eng {
class AudioSource;
}

class AudioSourcePool {
public:
    using Iterator = std::vector<eng::AudioSource*>::const_iterator;

    bool empty() const { return m_head == m_items.size(); }
    size_t size() const { return m_items.size() - m_head; }
    Iterator begin() const { return m_items.begin() + std::ptrdiff_t(m_head); }
    Iterator end() const { return m_items.end(); }
    eng::AudioSource* front() const { return m_items[m_head]; }
    void pop_front() {
        if (++m_head == m_items.size()) clear();
    }
    void push_back(eng::AudioSource* source) {
        // Full: close up the handed-out front before the list would grow.
        if (m_head > 0 && m_items.size() == m_items.capacity()) {
            m_items.erase(m_items.begin(), m_items.begin() + std::ptrdiff_t(m_head));
            m_head = 0;
        }
        m_items.push_back(source);
    }
    void clear() {
        m_items.clear();
        m_head = 0;
    }

private:
    std::vector<eng::AudioSource*> m_items;
    size_t m_head = 0;
};
