/*
 * Answers shape queries for a box, with a short path while nothing turns it. Unrotated, its bounds
 * are its exact shape; otherwise the bounds only reject early and the four world corners decide.
 */
#include "engine/BoxCollider.h"

#include "engine/GameObject.h"
#include "engine/Geometry.h"

namespace eng {

void BoxCollider::setSize(Vec2 size) {
    if (size == m_size) return;
    m_size = size;
    // The base class holds its own half size, which must follow m_size before the change is
    // announced.
    setBoxHalfSize(m_size * 0.5f);
    shapeChanged();
}

bool BoxCollider::boundsAreShape() const { return axisAligned(); }

bool BoxCollider::axisAligned() const {
    // A turned parent turns the box too, so the whole chain up to the root must be unrotated.
    const Transform* t = &transform();
    for (; t; t = t->parent())
        if (t->localRotation() != 0) return false;
    return true;
}

Rect BoxCollider::computeBounds() const {
    if (!axisAligned()) {
        Vec2 corners[4];
        worldCorners(corners, 4);
        return geometry::boundsOf(std::span<const Vec2>(corners, 4));
    }
    Vec2 a = transform().transformPoint(offset() - m_size * 0.5f);
    Vec2 b = transform().transformPoint(offset() + m_size * 0.5f);
    return Rect::fromCorners(a, b);
}

bool BoxCollider::overlapsRect(const Rect& r) const {
    if (!bounds().overlaps(r)) return false;
    if (axisAligned()) return true;
    return geometry::convexOverlap(worldPolygon(), geometry::rectCorners(r));
}

bool BoxCollider::containsPoint(Vec2 p) const {
    if (!bounds().contains(p)) return false;
    return axisAligned() || geometry::convexContains(worldPolygon(), p);
}

std::vector<Vec2> BoxCollider::worldPolygon() const {
    std::vector<Vec2> out(4);
    worldCorners(out.data(), 4);
    return out;
}

size_t BoxCollider::worldCorners(Vec2* out, size_t max) const {
    // Too small a buffer is left untouched; the returned 4 tells the caller how much room is
    // needed.
    if (max < 4) return 4;
    Vec2 h = m_size * 0.5f, o = offset();
    const Transform& t = transform();
    out[0] = t.transformPoint(o + Vec2{-h.x, -h.y});
    out[1] = t.transformPoint(o + Vec2{h.x, -h.y});
    out[2] = t.transformPoint(o + Vec2{h.x, h.y});
    out[3] = t.transformPoint(o + Vec2{-h.x, h.y});
    return 4;
}

}  // namespace eng
