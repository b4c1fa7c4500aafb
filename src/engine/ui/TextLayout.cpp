/*
 * Turns styled runs into positioned glyphs. A first pass snaps each run's size, places glyphs from
 * the left edge and cuts lines; a second measures each line and sets its glyphs on a common
 * baseline; a third shifts the lines for alignment. Lines are index ranges into the glyph list
 * that follow one another without gaps, so a line is closed only after the glyphs it counts have
 * been pushed.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontMetrics.h"

namespace eng {
namespace {

// Next code point of UTF-8 text; broken bytes read as U+FFFD one at a time.
char32_t nextCodepoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The sequence must end inside the string: a three-byte lead with only one byte after it gives
    // U+FFFD. The added 1 keeps the test false for a plain last byte.
    if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return extra == 0 ? c : 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9 that is 3, and the loop makes it 3 *
    // 64 + 41 = 233, which is U+00E9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((cc >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

}  // namespace

void TextLayout::reserve(size_t glyphs) {
    // Every line but the last starts with a glyph or ends at a newline.
    m_glyphs.reserve(std::max(glyphs, kGlyphsKept));
    m_lineInfo.reserve(std::max(glyphs + 1, kLinesKept));
}

void TextLayout::build(const std::vector<RichRun>& runs, const TextLayoutSettings& s) {
    m_glyphs.clear();
    m_lineInfo.clear();
    // Room for a short text from its first layout on, so that a counter or a label
    // that gets a little longer mid-level lays out without growing its lists.
    if (m_glyphs.capacity() < kGlyphsKept) m_glyphs.reserve(kGlyphsKept);
    if (m_lineInfo.capacity() < kLinesKept) m_lineInfo.reserve(kLinesKept);
    Line line;
    float x = 0;
    int lastBreak = -1;  // glyph index a line may start at
    auto endLine = [&]() {
        line.count = int(m_glyphs.size()) - line.first;
        m_lineInfo.push_back(line);
        line = Line{};
        line.first = int(m_glyphs.size());
        x = 0;
        lastBreak = -1;
    };
    for (const RichRun& r : runs) {
        float size = r.sizePixels > 0 ? r.sizePixels : s.fontSize * r.sizeScale;
        if (s.sizeStep > 0) {
            // With a step of 8 a size of 20 is 2.5 steps: rounding gives 24, snapping down 16. The
            // 0.01 keeps a whole multiple from losing a step to float error, and the next line
            // allows no less than one step.
            const float steps = s.snapDown ? std::floor(size / s.sizeStep + 0.01f) : std::round(size / s.sizeStep);
            size = std::max(1.0f, steps) * s.sizeStep;
        }
        const float raise = r.voffsetEm ? r.voffset * size : r.voffset;
        auto place = [&](char32_t cp, int sprite) {
            const float adv = sprite >= 0 ? size : FontMetrics::advance(cp, size);
            const bool space = cp == U' ';
            const bool wide = sprite < 0 && FontMetrics::isWide(cp);
            // Spaces may hang past the edge, and a line takes at least one glyph, so a glyph wider
            // than the box is still placed.
            if (s.wrap && !space && x + adv > s.width + 0.01f && int(m_glyphs.size()) > line.first) {
                // Without a break point after the line's start the word itself is split, just
                // before this glyph.
                const int cut = (lastBreak > line.first) ? lastBreak : int(m_glyphs.size());
                // Move the word that did not fit onto the next line.
                std::vector<LaidGlyph>::iterator moveFrom = m_glyphs.begin() + cut;
                const float shift = moveFrom != m_glyphs.end() ? moveFrom->x : 0;
                const int oldCount = int(m_glyphs.size());
                line.count = cut - line.first;
                m_lineInfo.push_back(line);
                line = Line{};
                line.first = cut;
                x = 0;
                // Glyphs at x 50 and 60, each 10 wide, move to 0 and 10, and the new one follows
                // at 20.
                for (int k = cut; k < oldCount; ++k) {
                    m_glyphs[size_t(k)].x -= shift;
                    x = m_glyphs[size_t(k)].x + m_glyphs[size_t(k)].w;
                }
                lastBreak = -1;
            }
            // A line may break on either side of a wide character: before it here, after it once
            // it is placed.
            if (wide && int(m_glyphs.size()) > line.first) lastBreak = int(m_glyphs.size());
            LaidGlyph g;
            g.codepoint = sprite >= 0 ? 0 : cp;
            g.sprite = sprite;
            g.x = x;
            g.y = -raise;  // adjusted to the line's top below
            g.w = adv;
            g.h = sprite >= 0 ? size : FontMetrics::lineHeight(size);
            g.size = size;
            g.color = r.color;
            g.hasColor = r.hasColor;
            m_glyphs.push_back(g);
            x += adv;
            if (space || wide) lastBreak = int(m_glyphs.size());
        };
        if (r.sprite >= 0) {
            place(0, r.sprite);
            continue;
        }
        for (size_t i = 0; i < r.text.size();) {
            const char32_t cp = nextCodepoint(r.text, i);
            if (cp == U'\n') {
                endLine();
                continue;
            }
            if (cp == U'\r') continue;
            place(cp, -1);
        }
    }
    endLine();
    // Line metrics: height from the tallest glyph, width without trailing spaces.
    float total = 0, widest = 0;
    for (Line& l : m_lineInfo) {
        float asc = 0, h = 0, w = 0;
        for (int k = l.first; k < l.first + l.count; ++k) {
            const LaidGlyph& g = m_glyphs[size_t(k)];
            // A sprite counts as all ascent, so it stands on the baseline.
            asc = std::max(asc, g.sprite >= 0 ? g.h : FontMetrics::ascent(g.size));
            h = std::max(h, g.h);
            if (g.codepoint != U' ') w = g.x + g.w;
        }
        // An empty line has no glyph to measure and takes the height of the element's own font
        // size.
        if (l.count == 0) h = FontMetrics::lineHeight(s.fontSize);
        l.height = h * s.lineSpacing;
        l.width = w;
        for (int k = l.first; k < l.first + l.count; ++k) {
            LaidGlyph& g = m_glyphs[size_t(k)];
            const float gAsc = g.sprite >= 0 ? g.h : FontMetrics::ascent(g.size);
            // Smaller glyphs drop by the difference in ascent: with ascents of 30 and 18 the
            // smaller starts 12 lower. The raise is already in y and does not change the line's
            // height.
            g.y += total + asc - gAsc;
            g.line = int(&l - m_lineInfo.data());
        }
        total += l.height;
        widest = std::max(widest, w);
    }
    m_lines = int(m_lineInfo.size());
    m_content = {widest, total};
    const int a = int(s.align);
    // The enum runs row by row: Right is 5, so 5 % 3 = 2 gives hx 1 and 5 / 3 = 1 gives vy 0.5.
    const float hx = (a % 3) * 0.5f, vy = (a / 3) * 0.5f;
    // Snapped sizes keep their lines on whole screen pixels.
    const float pixel = s.sizeStep / FontMetrics::kCellPixels;
    // Text sets sizeStep to kCellPixels / screenPerUnit, which makes pixel one screen pixel in
    // canvas units; it is 0 when sizes are not snapped.
    auto onPixel = [&](float v) { return pixel > 0 ? std::round(v / pixel) * pixel : v; };
    const float dy = onPixel((s.height - total) * vy);
    for (const Line& l : m_lineInfo) {
        const float dx = onPixel((s.width - l.width) * hx);
        for (int k = l.first; k < l.first + l.count; ++k) {
            m_glyphs[size_t(k)].x += dx;
            m_glyphs[size_t(k)].y += dy;
        }
    }
}

}  // namespace eng
