#pragma once
// The UI's rich-text markup: <sprite=N> (glyph N of the atlas: 0 coin, 1 chick,
// 2 carrot, 3 crown, 4 heart, 5 star), <color=#RRGGBB> or <color=#RRGGBBAA> ...
// </color>, <size=60%> or <size=24> ... </size>, <voffset=0.5em> or <voffset=4>
// ... </voffset>. Tags nest; a closing tag ends the innermost of its kind. Anything
// that is not one of these tags, written exactly, stays in the text as it is.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

struct RichRun {
    std::string text;       // UTF-8; empty for a glyph
    int sprite = -1;        // glyph index, or -1 for text
    bool hasColor = false;  // false: the element's colour
    Color color;
    float sizeScale = 1;    // times the element's font size ...
    float sizePixels = 0;   // ... or, when > 0, this size
    float voffset = 0;      // raise
    bool voffsetEm = true;  // voffset in em of the current size, else in units
    bool sameStyle(const RichRun& o) const;
};

class RichText {
public:
    static std::vector<RichRun> parse(std::string_view markup);
    // Into an existing list (keeps its memory).
    static void parse(std::string_view markup, std::vector<RichRun>& out);
    // The text without markup; glyphs as U+FFFC.
    static std::string plain(std::string_view markup);
};

}  // namespace eng
