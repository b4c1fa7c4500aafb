#pragma once
// What one frame draws, as a flat list of textured quads in target pixels
// (origin top-left, y down). The core fills it from the world and the canvases;
// the back end only walks it. Items are sorted by key, then kept in the order
// they were added; runs of one texture with the same flash state form a batch.
// The list keeps its memory from frame to frame: a steady frame does not allocate.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace eng {

struct DrawItem {
    uint32_t texture = 0;        // TextureRegistry id
    int sx = 0, sy = 0, sw = 0, sh = 0;  // source rectangle in the image
    float x = 0, y = 0, w = 0, h = 0;    // destination in target pixels
    bool flipX = false, flipY = false;
    float angle = 0;             // degrees clockwise on the target, about (x + cx, y + cy)
    float cx = 0, cy = 0;
    Color color;
    float flash = 0;
    uint32_t codepoint = 0;      // glyph items (texture kGlyphs): character and pixel size
    float glyphSize = 0;
    int64_t key = 0;             // sort key; lower draws first
    uint32_t seq = 0;            // insertion order (stable ties)
};

struct DrawBatch {
    uint32_t texture = 0;
    uint32_t first = 0, count = 0;
};

class DrawList {
public:
    void clear();
    void reserve(size_t n);
    void add(DrawItem item);
    // Sorts by key (stable) and splits the list into batches.
    void finish();
    const std::vector<DrawItem>& items() const { return m_items; }
    const std::vector<DrawBatch>& batches() const { return m_batches; }
    size_t size() const { return m_items.size(); }

private:
    std::vector<DrawItem> m_items;
    std::vector<DrawBatch> m_batches;
};

}  // namespace eng
