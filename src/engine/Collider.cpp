/*
 * Keeps a collision shape known to the world's physics and answers bounds and overlap questions
 * about it. Enabling registers the collider, disabling removes it, and a changed offset or size
 * marks its object dirty so that physics knows the stored bounds are stale. Calls into physics are
 * skipped when no world exists.
 */
#include "engine/Collider.h"

#include <atomic>

#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace eng {
namespace {
std::atomic<uint64_t> g_nextColliderId{1};
}

Collider::Collider() : m_id(g_nextColliderId++) {}
// A copy takes the shape and flags but gets an id of its own; the registration state, cached
// bounds and grid cells keep their defaults, so it starts unregistered.
Collider::Collider(const Collider& o)
    : Component(o),
      isTrigger(o.isTrigger),
      isStatic(o.isStatic),
      m_id(g_nextColliderId++),
      m_box(o.m_box),
      m_isBox(o.m_isBox),
      m_offset(o.m_offset),
      m_boxHalf(o.m_boxHalf) {}

Collider::~Collider() {
    if (World::exists()) World::current().physics().forget(*this);
}

void Collider::preload() {
    if (World::exists()) World::current().physics().expect(*this);
}

void Collider::setOffset(Vec2 offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    // m_box is built from the offset, so it must be redone before physics is told of the change.
    if (m_isBox) placeBox();
    shapeChanged();
}

// The cached box counts only while registered and not dirty; otherwise the shape works it out
// afresh.
Rect Collider::bounds() const { return m_registered && !m_dirty ? m_bounds : computeBounds(); }

size_t Collider::worldCorners(Vec2* out, size_t max) const {
    const std::vector<Vec2> poly = worldPolygon();
    for (size_t i = 0; i < poly.size() && i < max; ++i) out[i] = poly[i];
    return poly.size();
}

bool Collider::overlaps(const Collider& other) const {
    if (!bounds().overlaps(other.bounds())) return false;
    // Contacts are tested every step: small shapes stay on the stack.
    constexpr size_t kMax = 8;
    Vec2 a[kMax], b[kMax];
    const size_t na = worldCorners(a, kMax), nb = other.worldCorners(b, kMax);
    // worldCorners returns the full count even when it wrote fewer: a 12-corner shape fills 8
    // slots and returns 12, so the cut-off array is passed over for the whole polygons below.
    if (na <= kMax && nb <= kMax) return geometry::convexOverlap({a, na}, {b, nb});
    return geometry::convexOverlap(worldPolygon(), other.worldPolygon());
}

const std::string& Collider::tag() const { return gameObject().tag(); }

void Collider::onEnable() {
    if (World::exists()) World::current().physics().add(*this);
}

void Collider::onDisable() {
    if (m_registered && World::exists()) World::current().physics().remove(*this);
}

void Collider::shapeChanged() {
    if (m_registered && World::exists()) World::current().physics().markDirty(gameObject());
}

}  // namespace eng
