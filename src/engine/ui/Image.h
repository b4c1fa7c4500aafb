#pragma once
// A UI picture: a sprite stretched over the element (Simple), drawn as a 9-slice
// panel from the sheet's slice (Sliced), or cut by fillAmount (Filled, left to
// right or bottom to top). No sprite draws a plain rectangle in `color`.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Image : public Copyable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Image() = default;
    explicit Image(Sprite s, Type t = Type::Simple) : sprite(s), type(t) {}

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Simple art drawn at the least whole scale that covers its whole box, centred:
    // a full-screen picture that leaves no band on any screen shape (what passes
    // the box's sides is cut off by the screen).
    bool cover = false;
    // Pixel art scale of slice borders (canvas units per sprite pixel).
    float pixelsPerUnit = 4;
    // Simple or filled art drawn at pixelsPerUnit units an art pixel (the canvas's
    // one UI scale) and centred in its box, whatever the box's size: an icon on the
    // same pixel grid as the panels around it. The box itself (what is tapped,
    // what is laid out) stays as placed.
    bool atUiScale = false;

    // Screen pixels per art pixel, across and up, that the sprite is drawn at in a
    // box of `size` units under `x`: a sliced panel's borders at pixelsPerUnit, other
    // art at the whole scale nearest its box (the least that covers it for `cover`,
    // pixelsPerUnit's for `atUiScale`).
    // Whole numbers, never 0; (0, 0) without a sprite.
    Vec2 drawnPixel(Vec2 size, const UiXform& x) const;

};

}  // namespace eng
