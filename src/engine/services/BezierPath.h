#pragma once
// A path of cubic Bézier segments on a scene object (the world map's road).
// Points are in the object's local space: anchor, handle, handle, anchor,
// handle, handle, anchor ... (3n + 1 points for n segments). Positions along
// the path are asked for by the fraction of its length, not by the curve
// parameter, so a walker at constant speed in fraction moves at constant speed
// in pixels; fractions are measured in local space (world scale is uniform on
// the map). The length table is rebuilt when the points change.
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class BezierPath : public Copyable<BezierPath> {
public:
    // Samples per segment of the length table; 64 keeps a map-sized path well
    // under a tenth of a pixel off.
    static constexpr int kSamplesPerSegment = 64;

    // Sets the control points. A count that is not 3n + 1 keeps the whole
    // segments it can and logs the dropped points.
    void setPoints(std::vector<Vec2> points);
    // A smooth path through the given points (Catmull-Rom handles), the easy
    // way to draw a road in the map editor: every point is passed through.
    void setThroughPoints(const std::vector<Vec2>& anchors);
    const std::vector<Vec2>& points() const { return m_points; }
    size_t segmentCount() const { return m_points.size() < 4 ? 0 : (m_points.size() - 1) / 3; }

    // The world position at fraction t of the length (t is clamped to [0, 1]).
    // A path without segments answers its only point, or the object's position.
    Vec2 getPointAt(float t) const;
    Vec2 getLocalPointAt(float t) const;
    // The curve itself: segment index and curve parameter u in [0, 1], local space.
    Vec2 pointOnSegment(size_t segment, float u) const;
    float length() const;  // local units

private:
    void rebuild() const;
    std::vector<Vec2> m_points;
    // Length table: cumulative length at each sample, samples evenly spaced in u.
    mutable std::vector<float> m_cumulative;
    mutable bool m_dirty = true;
};

}  // namespace eng
