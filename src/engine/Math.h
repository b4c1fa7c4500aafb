/*
 * Supplies the float vectors, rectangle and colour that the engine passes by value, with their
 * arithmetic inline. Rect's tests and measures count on each minimum being no greater than its
 * maximum; fromCorners sorts its input to ensure this, while brace initialisation and fromCenter
 * leave it to the caller. Equality is exact, with no tolerance for rounding.
 */
#pragma once
// Small value types of the 2D world: one unit is one pixel, y grows upwards.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // A length of 1e-6 or less gives the zero vector instead of dividing by almost nothing; (3, 4)
    // has length 5 and gives (0.6, 0.8).
    Vec2 normalized() const { float l = length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts silently where a Vec3 is expected, with z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// Axis-aligned rectangle by its minimum and maximum corners.
struct Rect {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Takes opposite corners in either order: (5, 1) and (2, 8) give 2, 1, 5, 8.
    static Rect fromCorners(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // half is half the size, as extents() returns it; a negative half would swap minimum and
    // maximum.
    static Rect fromCenter(Vec2 c, Vec2 half) { return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}; }
    Vec2 center() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }
    Vec2 extents() const { return {(maxX - minX) * 0.5f, (maxY - minY) * 0.5f}; }
    Vec2 size() const { return {maxX - minX, maxY - minY}; }
    // Strict intersection: rectangles that only share an edge do not overlap.
    bool overlaps(const Rect& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
    // Edges count here, unlike in overlaps: a point on the border shared by two rectangles is in
    // both.
    bool contains(Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    // A default Rect is the point (0, 0), not an empty start value: uniting with it stretches the
    // result to the origin.
    Rect united(const Rect& o) const {
        return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr float kDegToRad = 3.14159265358979f / 180.0f;

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Zero gives 0, not 1.
inline float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace eng
