#include "progress/DataState.h"

#include <algorithm>

namespace {
// The largest array the other side's list will grow to.
constexpr int64_t kMaxCapacity = 0x7FEFFFFF;
}

void DataState::addItem(SaveData item) {
    if (int64_t(items.size()) >= m_capacity) {
        const int64_t grown = m_capacity == 0 ? 4 : int64_t(m_capacity) * 2;
        m_capacity = int32_t(std::clamp<int64_t>(grown, int64_t(items.size()) + 1, kMaxCapacity));
    }
    items.push_back(std::move(item));
    m_version = int32_t(uint32_t(m_version) + 1u);  // wraps like the list's unchecked counter
}

void DataState::restoreListState(int32_t capacity, int32_t version) {
    m_capacity = std::max<int32_t>(capacity, int32_t(items.size()));
    m_version = version;
}
