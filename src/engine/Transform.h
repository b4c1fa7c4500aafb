#pragma once
// Position, rotation (degrees about z) and scale of an object, relative to its
// parent. World values compose parent-first; the hierarchy is shallow in this game.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& gameObject() const { return m_owner; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 localPosition() const { return m_localPos; }
    void setLocalPosition(Vec3 local);
    // Moves by whole world pixels and writes z = 0, as every actor move does.
    void translate(float dx, float dy);

    float rotation() const;  // world degrees
    float localRotation() const { return m_localRot; }
    void setLocalRotation(float degrees);
    void setRotation(float degrees);

    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(Vec3 scale);
    Vec2 lossyScale() const;

    Transform* parent() const { return m_parent; }
    // Keeps the world position when worldPositionStays, as level objects expect.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return m_children; }
    Transform* find(const std::string& childName) const;
    // Place among the parent's children; UI draws and hit-tests children in this order.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(1 << 30); }

    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    // Bumped on every change of this transform or an ancestor; colliders cache against it.
    uint64_t version() const { return m_version; }

    // Cuts every link to parent and children; used when the object's memory goes.
    void unlink();

private:
    void changed();
    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vec3 m_localPos;
    float m_localRot = 0;
    Vec3 m_localScale{1, 1, 1};
    uint64_t m_version = 1;
};

}  // namespace eng
