/*
 * Declares a box whose size lives here, while its offset and a copy of its half size live in the
 * base class.
 */
#pragma once
// An axis-aligned box (rotated with its object when the object is rotated).
#include "engine/Collider.h"

namespace eng {

class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    // The base cannot see m_size, so both constructors pass it the half size.
    BoxCollider() { setBoxHalfSize(m_size * 0.5f); }
    explicit BoxCollider(Vec2 size, Vec2 offset = {}) : m_size(size) {
        setBoxHalfSize(m_size * 0.5f);
        setOffset(offset);
    }

    Vec2 size() const { return m_size; }
    void setSize(Vec2 size);

    bool overlapsRect(const Rect& r) const override;
    bool containsPoint(Vec2 p) const override;
    std::vector<Vec2> worldPolygon() const override;
    size_t worldCorners(Vec2* out, size_t max) const override;
    bool boundsAreShape() const override;

protected:
    Rect computeBounds() const override;

private:
    bool axisAligned() const;
    // Change it through setSize, which also updates the base's half size and reports the new
    // shape.
    Vec2 m_size{16, 16};
};

}  // namespace eng
