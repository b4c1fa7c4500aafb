/*
 * Builds counter texts by appending to a caller's string; the forms that return a string wrap the
 * append forms, and show() reuses one kept string.
 */
#include "village/CounterText.h"

#include <charconv>

#include "engine/ui/Text.h"

namespace {
void appendNumber(std::string& out, int64_t n) {
    // The longest int64_t takes 20 characters with its sign, so to_chars always has room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, size_t(end - digits));
}
}  // namespace

void CounterText::appendPadded(std::string& out, int64_t n) {
    // 7 becomes 007, 42 becomes 042 and 100 stays as it is; negative numbers get no zeros.
    if (n >= 0 && n <= 9) out += "00";
    else if (n >= 0 && n <= 99) out += '0';
    appendNumber(out, n);
}

void CounterText::appendGlyph(std::string& out, int glyph) {
    out += " <sprite=";
    appendNumber(out, glyph);
    out += '>';
}

void CounterText::appendWithGlyph(std::string& out, int64_t n, int glyph) {
    appendPadded(out, n);
    appendGlyph(out, glyph);
}

std::string CounterText::padded(int64_t n) {
    std::string s;
    appendPadded(s, n);
    return s;
}

std::string CounterText::withGlyph(int64_t n, int glyph) {
    std::string s;
    appendWithGlyph(s, n, glyph);
    return s;
}

void CounterText::show(eng::Text* text, std::string& kept, int64_t n, int glyph) {
    if (!text) return;
    if (kept.capacity() < 64) kept.reserve(64);
    kept.clear();
    appendWithGlyph(kept, n, glyph);
    text->setText(kept);
}
