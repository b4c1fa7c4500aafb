#pragma once
// Separating-axis tests on convex polygons; touching at an edge or a corner is not overlap.
#include <span>
#include <vector>

#include "engine/Math.h"

namespace eng::geometry {

bool convexOverlap(std::span<const Vec2> a, std::span<const Vec2> b);
bool convexContains(const std::vector<Vec2>& poly, Vec2 p);
std::vector<Vec2> rectCorners(const Rect& r);
Rect boundsOf(const std::vector<Vec2>& points);
Rect boundsOf(std::span<const Vec2> points);

}  // namespace eng::geometry
