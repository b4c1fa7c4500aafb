#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

void DrawList::clear() {
    m_items.clear();
    m_batches.clear();
}

void DrawList::reserve(size_t n) {
    m_items.reserve(n);
    m_batches.reserve(n);
}

void DrawList::add(DrawItem item) {
    item.seq = uint32_t(m_items.size());
    m_items.push_back(item);
}

void DrawList::finish() {
    // std::sort with the insertion number as the tie-break is stable and sorts in
    // place; std::stable_sort would take a buffer every frame.
    std::sort(m_items.begin(), m_items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.key != b.key ? a.key < b.key : a.seq < b.seq;
    });
    m_batches.clear();
    // There are never more batches than items: the batches get the items' room,
    // in the same frame the items' list grew. (Grown on a schedule of their own,
    // from the item count, they took a new buffer on frames the items did not.)
    if (m_batches.capacity() < m_items.capacity()) m_batches.reserve(m_items.capacity());
    for (uint32_t i = 0; i < m_items.size(); ++i) {
        const DrawItem& it = m_items[i];
        if (!m_batches.empty()) {
            DrawBatch& last = m_batches.back();
            const DrawItem& prev = m_items[last.first + last.count - 1];
            if (last.texture == it.texture && (prev.flash > 0) == (it.flash > 0)) {
                ++last.count;
                continue;
            }
        }
        m_batches.push_back({it.texture, i, 1});
    }
}

}  // namespace eng
