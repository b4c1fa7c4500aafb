#pragma once
// The container the save file holds: the entries in the order their keys were
// first written. It also carries what the file's generic list records about
// itself, its capacity and its modification counter, and grows them the way
// that list does so a file we write reads back the same on either side.
#include <cstdint>
#include <vector>

#include "progress/SaveData.h"

class DataState {
public:
    std::vector<SaveData> items;

    void addItem(SaveData item);

    int32_t capacity() const { return m_capacity; }
    int32_t version() const { return m_version; }
    // As read from a file; capacity is at least the entry count.
    void restoreListState(int32_t capacity, int32_t version);

private:
    int32_t m_capacity = 0;
    int32_t m_version = 0;
};
