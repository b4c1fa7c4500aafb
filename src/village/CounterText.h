#pragma once
// The village's counters: numbers below 100 padded to three digits with
// leading zeros (7 reads 007), wider numbers shown in full, then a glyph.
#include <cstdint>
#include <string>

class CounterText {
public:
    static std::string padded(int64_t n);
    // padded(n) + " <sprite=G>"
    static std::string withGlyph(int64_t n, int glyph);
};
