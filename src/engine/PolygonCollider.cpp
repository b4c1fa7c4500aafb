/*
 * Keeps a convex polygon's corners relative to the object and works out their world positions
 * afresh for bounds, rectangle and point tests.
 */
#include "engine/PolygonCollider.h"

#include "engine/GameObject.h"
#include "engine/Geometry.h"

namespace eng {

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    shapeChanged();
}

std::vector<Vec2> PolygonCollider::worldPolygon() const {
    std::vector<Vec2> out;
    out.reserve(m_points.size());
    for (Vec2 p : m_points) out.push_back(transform().transformPoint(p + offset()));
    return out;
}

Rect PolygonCollider::computeBounds() const { return geometry::boundsOf(worldPolygon()); }

// The box test comes first, so a box miss skips the exact test and the world polygon built for it.
bool PolygonCollider::overlapsRect(const Rect& r) const {
    return bounds().overlaps(r) && geometry::convexOverlap(worldPolygon(), geometry::rectCorners(r));
}

bool PolygonCollider::containsPoint(Vec2 p) const {
    return bounds().contains(p) && geometry::convexContains(worldPolygon(), p);
}

}  // namespace eng
