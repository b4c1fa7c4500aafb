/*
 * Holds a chain of cubic Bezier segments and finds points on it by fraction of travelled length,
 * so equal steps of t cover nearly equal distances. Segment s uses points 3s to 3s + 3, sharing
 * its end point with the next one. Setting points only marks the length table as stale; the next
 * length or position query rebuilds it, so even const calls may write to the object.
 */
#include "engine/services/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Transform.h"

namespace eng {

void BezierPath::setPoints(std::vector<Vec2> points) {
    if (points.size() >= 4 && (points.size() - 1) % 3 != 0) {
        // Nine points keep 8 / 3 * 3 + 1 = 7, which is two segments.
        const size_t keep = (points.size() - 1) / 3 * 3 + 1;
        Log::info("Bezier path: " + std::to_string(points.size()) + " points do not make whole segments; using the first " +
                  std::to_string(keep));
        points.resize(keep);
    }
    m_points = std::move(points);
    m_dirty = true;
}

void BezierPath::setThroughPoints(const std::vector<Vec2>& a) {
    std::vector<Vec2> pts;
    if (a.size() < 2) {
        setPoints(a);
        return;
    }
    pts.push_back(a[0]);
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        // At either end of the path the missing neighbour is replaced by the end point itself.
        const Vec2 before = i == 0 ? a[i] : a[i - 1];
        const Vec2 after = i + 2 < a.size() ? a[i + 2] : a[i + 1];
        // Catmull-Rom tangents turned into Bezier handles: half the span between neighbours, then
        // a third of that. For x values 0, 6, 12 the first segment becomes 0, 1, 4, 6.
        pts.push_back(a[i] + (a[i + 1] - before) / 6.0f);
        pts.push_back(a[i + 1] - (after - a[i]) / 6.0f);
        pts.push_back(a[i + 1]);
    }
    setPoints(std::move(pts));
}

Vec2 BezierPath::pointOnSegment(size_t segment, float u) const {
    const Vec2* p = &m_points[segment * 3];
    const float v = 1 - u;
    return p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
}

void BezierPath::rebuild() const {
    m_dirty = false;
    m_cumulative.clear();
    const size_t n = segmentCount();
    if (n == 0) return;
    m_cumulative.reserve(n * kSamplesPerSegment + 1);
    // Entry s * kSamplesPerSegment + k is the length up to step k of segment s; k starts at 1
    // because joints are shared.
    m_cumulative.push_back(0);
    // Summed in double so that long roads keep their fine steps.
    double total = 0;
    Vec2 prev = m_points[0];
    for (size_t s = 0; s < n; ++s)
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const Vec2 p = pointOnSegment(s, float(k) / kSamplesPerSegment);
            total += Vec2::distance(prev, p);
            m_cumulative.push_back(float(total));
            prev = p;
        }
}

float BezierPath::length() const {
    if (m_dirty) rebuild();
    return m_cumulative.empty() ? 0.0f : m_cumulative.back();
}

Vec2 BezierPath::getLocalPointAt(float t) const {
    if (m_dirty) rebuild();
    if (m_cumulative.empty()) return m_points.empty() ? Vec2{} : m_points[0];
    if (!(t > 0)) t = 0;  // also catches NaN
    if (t > 1) t = 1;
    const float goal = t * m_cumulative.back();
    // First sample at or past the goal; the point lies between it and the one before.
    size_t i = size_t(std::lower_bound(m_cumulative.begin(), m_cumulative.end(), goal) - m_cumulative.begin());
    // A goal of 0 matches the first entry, which has no sample before it.
    if (i == 0) return m_points[0];
    if (i >= m_cumulative.size()) return m_points.back();
    const float a = m_cumulative[i - 1], b = m_cumulative[i];
    // Coinciding samples have no length between them, so this avoids dividing by zero.
    const float frac = b > a ? (goal - a) / (b - a) : 0.0f;
    // Sample i - 1 .. i covers segment (i - 1) / S, parameters k / S .. (k + 1) / S.
    const size_t seg = (i - 1) / kSamplesPerSegment;
    // With 10 samples per segment, i = 14 gives segment 1 and k = 3.
    const float k = float((i - 1) % kSamplesPerSegment);
    return pointOnSegment(seg, (k + frac) / kSamplesPerSegment);
}

Vec2 BezierPath::getPointAt(float t) const {
    if (m_points.empty()) return transform().position().xy();
    return transform().transformPoint(getLocalPointAt(t));
}

}  // namespace eng
