#pragma once
// Base of every collision shape. A collider takes part in queries and trigger
// contacts while it is enabled on an active object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Physics;

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger = false;
    // Level geometry that never moves; two static colliders never report contacts.
    bool isStatic = false;

private:
    // What the contact diff and the walks read of a collider besides its box, beside
    // the two flags above in the room before the cache line of the moves: a
    // candidate turned down then costs no line of its own.
    bool m_wasTrigger = false, m_wasStatic = false;  // as of the last contact diff
    // Whose contacts its object's components want (see Component::contactTag): all,
    // or those of objects with the heard tags (bits of the physics' tag list), and
    // the bit of its own object's tag in that list. They only ever grow.
    bool m_hearsAll = false;
    bool m_staysHeard = false;  // a component of its object has an onTriggerStay (grows too)
    uint32_t m_stamp = 0;
    uint64_t m_id;
    uint32_t m_hearsTags = 0, m_tagBit = 0;

public:
    Vec2 offset() const { return m_offset; }
    void setOffset(Vec2 offset);

    // World-space bounding box, as of the last move of the object.
    Rect bounds() const;
    // Strict overlap with a world rectangle / containment of a point.
    virtual bool overlapsRect(const Rect& r) const = 0;
    virtual bool containsPoint(Vec2 p) const = 0;
    // Corners of the shape in world space (convex, counter-clockwise or clockwise).
    virtual std::vector<Vec2> worldPolygon() const = 0;
    // The same corners written to `out` (up to `max`); returns how many there are,
    // which may be more than `max`. Shapes override it to skip the vector.
    virtual size_t worldCorners(Vec2* out, size_t max) const;
    bool overlaps(const Collider& other) const;
    // Whether the shape is exactly its bounding box (an unrotated box), so that
    // overlapsRect and containsPoint are the bounds' own tests.
    virtual bool boundsAreShape() const { return false; }

    const std::string& tag() const;
    bool compareTag(const std::string& t) const { return tag() == t; }
    uint64_t colliderId() const { return m_id; }

    void onEnable() override;
    void onDisable() override;
    // Makes physics ready for this collider before it first wakes.
    void preload() override;

protected:
    // Called by shapes when their size changes.
    void shapeChanged();
    // A shape that is a box of this half size round its offset tells physics so:
    // on an unrotated object without a parent its bounds are then worked out
    // without asking the shape.
    void setBoxHalfSize(Vec2 half) {
        m_boxHalf = half;
        m_isBox = true;
        placeBox();
    }
    virtual Rect computeBounds() const = 0;

private:
    friend class Physics;
    // What physics reads and writes for every move, in one cache line of its own:
    // movers lie all over the heap, and a frame files every one that moved.
    alignas(64) const Transform* m_transform = nullptr;  // the object's, once registered
    Rect m_bounds;
    Rect m_cellSpan;  // the ground of the cells it is filed in: while its box stays inside, it stays there
    Rect m_box;       // a box shape's corners round the object's origin, unscaled
    bool m_isBox = false;
    bool m_exact = false;     // boundsAreShape() as of the last bounds
    bool m_registered = false;
    bool m_dirty = false;
    bool m_inTable = false;   // held by the static tile table, not the grid
    bool m_moved = false;     // its contacts are due to be worked out again
    // The rest.
    Vec2 m_offset;
    Vec2 m_boxHalf;
    void placeBox() { m_box = {m_offset.x - m_boxHalf.x, m_offset.y - m_boxHalf.y, m_offset.x + m_boxHalf.x, m_offset.y + m_boxHalf.y}; }
    int m_cellMinX = 0, m_cellMinY = 0, m_cellMaxX = -1, m_cellMaxY = -1;  // cells it sits in
    uint32_t m_listSlot = 0;  // its place in its layer's list of movers
    uint32_t m_layerBit = 0;  // the object's layer as a mask bit, as of the last layer change
};

}  // namespace eng
