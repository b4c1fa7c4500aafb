/*
 * Tests convex shapes by projecting them on edge normals and finds bounding boxes. convexOverlap()
 * tries the normals of both polygons, since a gap may show only on one shape's axes. Corners must
 * run in order round the shape, in either direction.
 */
#include "engine/Geometry.h"

#include <limits>

namespace eng::geometry {
namespace {

void project(std::span<const Vec2> poly, Vec2 axis, float& lo, float& hi) {
    lo = std::numeric_limits<float>::max();
    hi = std::numeric_limits<float>::lowest();
    for (Vec2 p : poly) {
        float d = p.x * axis.x + p.y * axis.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// True when some edge normal of `poly` separates the two shapes.
bool separatedByEdgesOf(std::span<const Vec2> poly, std::span<const Vec2> a, std::span<const Vec2> b) {
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 e = poly[(i + 1) % poly.size()] - poly[i];
        // Left unnormalised, as both shapes are scaled alike on it.
        Vec2 axis{-e.y, e.x};
        float aLo, aHi, bLo, bHi;
        project(a, axis, aLo, aHi);
        project(b, axis, bLo, bHi);
        // Equal ends count as apart: on the x axis, boxes spanning 0..1 and 1..2 meet at 1 and do
        // not overlap.
        if (aHi <= bLo || bHi <= aLo) return true;
    }
    return false;
}

}  // namespace

bool convexOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    if (a.size() < 2 || b.size() < 2) return false;
    return !separatedByEdgesOf(a, a, b) && !separatedByEdgesOf(b, a, b);
}

// Inside means on the same side of every edge, whichever way the corners run; border points count
// as inside.
bool convexContains(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.size() < 3) return false;
    int side = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        // For the unit square, (2,0) lies on the bottom edge's line, but the next two edges give
        // opposite signs and reject it.
        if (s == 0) continue;  // on an edge's line: inside as far as this edge is concerned
        if (side == 0) side = s;
        else if (s != side) return false;
    }
    return true;
}

std::vector<Vec2> rectCorners(const Rect& r) {
    return {{r.minX, r.minY}, {r.maxX, r.minY}, {r.maxX, r.maxY}, {r.minX, r.maxY}};
}

// The explicit span selects the other overload; passing the vector would call this one again.
Rect boundsOf(const std::vector<Vec2>& points) { return boundsOf(std::span<const Vec2>(points)); }

Rect boundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 p : points) r = r.united({p.x, p.y, p.x, p.y});
    return r;
}

}  // namespace eng::geometry
