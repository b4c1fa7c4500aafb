#pragma once
// Layout of a UI element inside its parent: anchors (fractions of the parent's
// rectangle), pivot (fraction of its own), size delta and anchored position. The
// anchored position is the object's local position (x, y) and the scale is its
// local scale, so game code may move and scale UI objects through the Transform.
// Canvas units, y up; children draw in the parent's child order (sibling order).
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Canvas;

// Maps a point of an element's local rectangle to screen pixels (origin bottom-left).
struct UiXform {
    float sx = 1, sy = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
};

class RectTransform : public Copyable<RectTransform> {
public:
    // A new fixed-size element under `parent`, anchored and pivoted at `anchor`
    // (0..1 of the parent), `position` away from that point.
    static GameObject& createChild(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size);

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // Both anchors at one point of the parent (a fixed-size element).
    void setAnchors(Vec2 both) { anchorMin = anchorMax = both; }
    // Anchors on the parent's corners: the element stretches with it.
    void stretch(float inset = 0);

    // The element's rectangle in its parent's local space (canvas units, unscaled).
    Rect rect() const;
    // Its rectangle and mapping in screen pixels for the current screen size.
    Rect screenRect() const;
    UiXform screenXform() const;
    Vec2 size() const { return rect().size(); }

    Canvas* canvas() const;
    RectTransform* parentRect() const;

    // One step of layout: this element inside a parent of `parentSize` whose
    // local rectangle maps to the screen by `parentX`. Gives the element's
    // rectangle in the parent's space and its own mapping (origin at its corner).
    void place(Vec2 parentSize, const UiXform& parentX, Rect& local, UiXform& own) const;
    // The whole chain from the canvas down to this element, then `place`.
    void layout(Rect& local, UiXform& own) const;
};

}  // namespace eng
