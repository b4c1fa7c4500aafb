#pragma once
// A fireball from the level's shared pool: it flies straight on until a little
// while after it meets the floor, then goes back to the pool.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}

class Fireball : public eng::Copyable<Fireball> {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<Fireball>& fields();
    eng::Vec2 direction{1, 0};
    float speed = 80;
    bool activeCollider = true;

    void setColliderActive() { activeCollider = true; }
    void setActiveFalse();

    void onCreate() override;
    // Binds the methods ahead, so that a pooled fireball's first shot allocates nothing.
    void preload() override { bindMethods(); }
    void onEnable() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void bindMethods();
};
