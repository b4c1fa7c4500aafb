#pragma once
// A convex polygon given by its corners relative to the object.
#include <vector>

#include "engine/Collider.h"

namespace eng {

class PolygonCollider : public Copyable<PolygonCollider, Collider> {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> points) : m_points(std::move(points)) {}

    const std::vector<Vec2>& points() const { return m_points; }
    void setPoints(std::vector<Vec2> points);

    bool overlapsRect(const Rect& r) const override;
    bool containsPoint(Vec2 p) const override;
    std::vector<Vec2> worldPolygon() const override;

protected:
    Rect computeBounds() const override;

private:
    std::vector<Vec2> m_points;
};

}  // namespace eng
