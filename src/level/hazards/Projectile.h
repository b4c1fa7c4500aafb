#pragma once
// A shot that moves a fixed amount per frame in whole pixels and hurts each
// thing with health once; walls stop it.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}
class Health;

class Projectile : public eng::Copyable<Projectile> {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<Projectile>& fields();
    eng::Vec2 speed{2, 0};  // pixels per frame
    int damageOnHit = 1;
    uint32_t solidLayer = 0;
    Health* owner = nullptr;
    eng::Vec2 position;
    eng::Vec2 movementCounter;
    std::vector<Health*> healthsDamaged;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    bool m_spent = false;  // destroyed this frame; later contacts of the frame are ignored
};
