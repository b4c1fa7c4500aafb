/*
 * Finds an element's place by resolving its parent first: layout asks parentFrame for the parent's
 * size and mapping, which calls layout on the parent in turn until a canvas or the screen ends the
 * chain, and place then applies the element's own anchors, pivot and scale. Nothing is cached, so
 * each query walks the chain again and sees the current values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::setAnchoredPosition(Vec2 p) {
    const Vec3 old = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, old.z});
}

void RectTransform::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-2 * inset, -2 * inset};
    // The same inset on every side whatever the pivot.
    setAnchoredPosition({inset * (1 - 2 * pivot.x), inset * (1 - 2 * pivot.y)});
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

void RectTransform::place(Vec2 parentSize, const UiXform& parentX, Rect& local, UiXform& own) const {
    const Vec2 aMin{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
    const Vec2 aMax{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
    const Vec2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    // With anchors 0 and 1, pivot 0.5, a parent 200 wide and sizeDelta.x -20, size.x is 180 and
    // ref.x is 100; at anchored position 0 the rectangle runs from 10 to 190.
    const Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    const Vec2 piv = ref + anchoredPosition();
    local = {piv.x - pivot.x * size.x, piv.y - pivot.y * size.y, 0, 0};
    local.maxX = local.minX + size.x;
    local.maxY = local.minY + size.y;
    // Scale acts about the pivot, and on everything below.
    const Vec3 sc = transform().localScale();
    // The corner after scaling: pivot at 100, minX 10 and scale 0.5 give 55. `local` itself stays
    // unscaled.
    const Vec2 off{piv.x + (local.minX - piv.x) * sc.x, piv.y + (local.minY - piv.y) * sc.y};
    own.sx = parentX.sx * sc.x;
    own.sy = parentX.sy * sc.y;
    own.tx = parentX.sx * off.x + parentX.tx;
    own.ty = parentX.sy * off.y + parentX.ty;
}

namespace {
// The chain from the canvas down: the parent's size and mapping.
void parentFrame(const RectTransform& rt, Vec2& size, UiXform& x) {
    if (RectTransform* p = rt.parentRect()) {
        // A canvas on the parent defines the frame by itself; the anchors of a RectTransform
        // beside it are not used.
        if (Canvas* c = p->gameObject().getComponent<Canvas>()) {
            size = c->size();
            x = c->rootXform();
            return;
        }
        Rect l;
        p->layout(l, x);
        // The size stays unscaled because x already carries the scale.
        size = l.size();
        return;
    }
    if (Canvas* c = rt.canvas()) {
        size = c->size();
        x = c->rootXform();
        return;
    }
    size = Canvas::screenSize();
    x = UiXform{};
}
}  // namespace

GameObject& RectTransform::createChild(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                                       Vec2 size) {
    auto& o = GameObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    auto& rt = o.addComponent<RectTransform>();
    rt.setAnchors(anchor);
    // Sharing the anchor puts the matching corners together: at anchor (1, 1) and position 0 the
    // element touches the parent's top right corner from inside.
    rt.pivot = anchor;
    rt.sizeDelta = size;
    rt.setAnchoredPosition(position);
    return o;
}

void RectTransform::layout(Rect& local, UiXform& own) const {
    Vec2 ps;
    UiXform px;
    parentFrame(*this, ps, px);
    place(ps, px, local, own);
}

Rect RectTransform::rect() const {
    if (Canvas* c = gameObject().getComponent<Canvas>()) return c->rect();
    Rect l;
    UiXform own;
    layout(l, own);
    return l;
}

UiXform RectTransform::screenXform() const {
    if (Canvas* c = gameObject().getComponent<Canvas>()) return c->rootXform();
    Rect l;
    UiXform own;
    layout(l, own);
    return own;
}

Rect RectTransform::screenRect() const {
    const Vec2 size = rect().size();
    const UiXform x = screenXform();
    // The mapping has its origin at the element's own corner, so it takes (0, 0) and the size, not
    // the corners of rect().
    return Rect::fromCorners(x.apply({0, 0}), x.apply(size));
}

}  // namespace eng
