/*
 * Turns counters into display text: a negative number passes through unpadded, 42 becomes 042, and
 * withGlyph adds a sprite tag.
 */
#include "village/CounterText.h"

std::string CounterText::padded(int64_t n) {
    const std::string s = std::to_string(n);
    if (n < 0) return s;
    if (n <= 9) return "00" + s;
    if (n <= 99) return "0" + s;
    return s;
}

std::string CounterText::withGlyph(int64_t n, int glyph) { return padded(n) + " <sprite=" + std::to_string(glyph) + ">"; }
