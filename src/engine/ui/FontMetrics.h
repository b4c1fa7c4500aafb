#pragma once
// Advances and line height of the UI font. The game's font is Unifont: every
// character is a cell 16 high, 8 wide for narrow characters and 16 for wide ones
// (CJK, full-width forms). The layout uses these numbers headless and on screen
// alike, so a text wraps the same everywhere.
#include <cstdint>

namespace eng {

class FontMetrics {
public:
    // Height of a cell in font pixels: a font size that is a whole multiple of it
    // draws every font pixel as the same whole number of screen pixels.
    static constexpr float kCellPixels = 16;
    // Wide (two-cell) characters.
    static bool isWide(char32_t c);
    static float advance(char32_t c, float pixelSize) { return (isWide(c) ? 1.0f : 0.5f) * pixelSize; }
    static float lineHeight(float pixelSize) { return pixelSize; }
    static float ascent(float pixelSize) { return pixelSize * 0.875f; }
};

}  // namespace eng
