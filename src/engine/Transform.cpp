/*
 * Composes an object's world placement from local values by walking up the parent chain on each
 * query, with no world value stored. World setters convert into the parent's space and pass the
 * result to the local setters. Those skip equal values and otherwise call changed(), which carries
 * the change down the subtree and tells physics about moved colliders.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace eng {
namespace {

Vec2 rotate(Vec2 v, float degrees) {
    // Unrotated points skip the trigonometry and come back bit for bit.
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Scale comes first, then rotation, then offset. With scale 2, rotation 90 and position (10, 0),
// local (1, 0) becomes (2, 0), then (0, 2), then about (10, 2).
Vec2 Transform::transformPoint(Vec2 local) const {
    Vec2 p{local.x * m_localScale.x, local.y * m_localScale.y};
    p = rotate(p, m_localRot);
    p += m_localPos.xy();
    return m_parent ? m_parent->transformPoint(p) : p;
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    // Undoes the ancestors first, then this transform's steps in reverse order.
    Vec2 p = m_parent ? m_parent->inverseTransformPoint(world) : world;
    p -= m_localPos.xy();
    p = rotate(p, -m_localRot);
    // An axis scaled to zero has no inverse, so it yields 0 instead of dividing by zero.
    return {m_localScale.x != 0 ? p.x / m_localScale.x : 0, m_localScale.y != 0 ? p.y / m_localScale.y : 0};
}

Vec3 Transform::position() const {
    if (!m_parent) return m_localPos;
    Vec2 p = m_parent->transformPoint(m_localPos.xy());
    // Depth only adds up along the chain; parent scale and rotation leave it alone.
    return {p.x, p.y, m_localPos.z + m_parent->position().z};
}

void Transform::setPosition(Vec3 world) {
    if (!m_parent) {
        setLocalPosition(world);
        return;
    }
    Vec2 local = m_parent->inverseTransformPoint(world.xy());
    setLocalPosition({local.x, local.y, world.z - m_parent->position().z});
}

void Transform::setLocalPosition(Vec3 local) {
    if (local == m_localPos) return;
    m_localPos = local;
    changed();
}

void Transform::translate(float dx, float dy) {
    Vec3 p = position();
    setPosition({p.x + dx, p.y + dy, 0});
}

float Transform::rotation() const { return m_localRot + (m_parent ? m_parent->rotation() : 0); }

void Transform::setLocalRotation(float degrees) {
    if (degrees == m_localRot) return;
    m_localRot = degrees;
    changed();
}

void Transform::setRotation(float degrees) { setLocalRotation(degrees - (m_parent ? m_parent->rotation() : 0)); }

void Transform::setLocalScale(Vec3 scale) {
    if (scale == m_localScale) return;
    m_localScale = scale;
    changed();
}

Vec2 Transform::lossyScale() const {
    Vec2 s{m_localScale.x, m_localScale.y};
    if (m_parent) {
        Vec2 ps = m_parent->lossyScale();
        s = {s.x * ps.x, s.y * ps.y};
    }
    return s;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this) return;
    for (Transform* p = parent; p; p = p->m_parent)
        if (p == this) return;  // would make the hierarchy a loop
    // The world pose must be read before relinking, since both calls walk through m_parent.
    Vec3 world = position();
    float worldRot = rotation();
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent) m_parent->m_children.push_back(this);
    if (worldPositionStays) {
        // Position and rotation are re-expressed under the new parent, but the local scale stays,
        // so lossyScale() can change.
        m_localRot = worldRot - (m_parent ? m_parent->rotation() : 0);
        Vec2 local = m_parent ? m_parent->inverseTransformPoint(world.xy()) : world.xy();
        m_localPos = {local.x, local.y, world.z - (m_parent ? m_parent->position().z : 0)};
    }
    m_owner.refreshHierarchy();
    changed();
}

Transform* Transform::find(const std::string& childName) const {
    for (auto* c : m_children)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!m_parent) return 0;
    auto& s = m_parent->m_children;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    // Removal comes first, so the index counts the remaining siblings: moving A to 1 in A, B, C
    // gives B, A, C.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::unlink() {
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = nullptr;
    auto children = std::move(m_children);
    m_children.clear();
    for (auto* c : children) {
        c->m_parent = nullptr;
        c->m_owner.refreshHierarchy();
    }
}

void Transform::changed() {
    ++m_version;
    if (!m_owner.colliders().empty() && World::exists()) World::current().physics().markDirty(m_owner);
    for (auto* c : m_children) c->changed();
}

}  // namespace eng
