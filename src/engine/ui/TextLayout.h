#pragma once
// Lays rich-text runs out in a box: words wrap at spaces (and between wide
// characters), explicit newlines break, lines align left/centre/right and
// top/middle/bottom. Positions are in the element's canvas units, origin at the
// box's top-left, y down; a glyph's (x, y) is its cell's top-left corner.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/RichText.h"

namespace eng {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct LaidGlyph {
    char32_t codepoint = 0;  // 0 for a sprite glyph
    int sprite = -1;
    float x = 0, y = 0, w = 0, h = 0;
    float size = 0;  // font pixel size (canvas units)
    Color color;
    bool hasColor = false;
    int line = 0;
};

struct TextLayoutSettings {
    float width = 200, height = 50;
    float fontSize = 32;
    TextAlign align = TextAlign::TopLeft;
    bool wrap = true;
    float lineSpacing = 1;
    // When > 0, every run's font size becomes a whole number of these steps (the
    // font's pixel cell in canvas units for the screen drawn on), so each glyph
    // pixel is a whole number of screen pixels: the nearest, or the one below.
    float sizeStep = 0;
    bool snapDown = false;
    bool operator==(const TextLayoutSettings&) const = default;
};

class TextLayout {
public:
    void build(const std::vector<RichRun>& runs, const TextLayoutSettings& s);
    // Room for a text of up to this many glyphs (and newlines), however it wraps.
    void reserve(size_t glyphs);
    const std::vector<LaidGlyph>& glyphs() const { return m_glyphs; }
    int lineCount() const { return m_lines; }
    Vec2 contentSize() const { return m_content; }  // width of the widest line, total height

private:
    struct Line {
        int first = 0, count = 0;
        float width = 0, height = 0;
    };
    static constexpr size_t kGlyphsKept = 32, kLinesKept = 4;
    std::vector<LaidGlyph> m_glyphs;
    std::vector<Line> m_lineInfo;
    int m_lines = 0;
    Vec2 m_content;
};

}  // namespace eng
