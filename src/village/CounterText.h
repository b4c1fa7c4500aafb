#pragma once
// The village's counters: numbers below 100 padded to three digits with
// leading zeros (7 reads 007), wider numbers shown in full, then a glyph.
// The append forms write into a string the caller keeps, so a counter
// updated every frame allocates nothing once that string has room.
#include <cstdint>
#include <string>

namespace eng {
class Text;
}

class CounterText {
public:
    static std::string padded(int64_t n);
    // padded(n) + " <sprite=G>"
    static std::string withGlyph(int64_t n, int glyph);
    static void appendPadded(std::string& out, int64_t n);
    static void appendWithGlyph(std::string& out, int64_t n, int glyph);
    static void appendGlyph(std::string& out, int glyph);  // " <sprite=G>"
    // withGlyph(n, glyph) shown in `text` (when there is one), written in `kept`.
    static void show(eng::Text* text, std::string& kept, int64_t n, int glyph);
};
