#pragma once
// A two-dimensional integer array, row by row, as the save helpers store it.
#include <cstdint>
#include <vector>

struct IntGrid {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<int32_t> values;  // rows * columns, row-major

    IntGrid() = default;
    IntGrid(int32_t r, int32_t c) : rows(r), columns(c), values(size_t(r) * size_t(c), 0) {}
    int32_t& at(int32_t r, int32_t c) { return values[size_t(r) * size_t(columns) + size_t(c)]; }
    int32_t at(int32_t r, int32_t c) const { return values[size_t(r) * size_t(columns) + size_t(c)]; }
    bool operator==(const IntGrid&) const = default;
};
