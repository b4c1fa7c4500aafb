#pragma once
// The one moving body the game needs: village chicks hop (impulses), fall under
// gravity and land on floors. Landing stops the fall on top of the first solid
// (non-trigger) collider of `floorMask` that the body's collider sinks into.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Body : public Copyable<Body> {
public:
    Vec2 velocity;
    float gravityScale = 1;
    float mass = 1;
    bool freezeRotation = true;
    uint32_t floorMask = 1;

    void addImpulse(Vec2 impulse) { velocity += impulse / (mass > 0 ? mass : 1); }
    bool grounded() const { return m_grounded; }

    void onEnable() override;
    void onDisable() override;
    // Called by the physics step.
    void simulate(Vec2 gravity, float dt);

private:
    friend class Physics;
    bool m_grounded = false;
    // Its place in the physics' list of bodies, SIZE_MAX when not in it. A copy
    // of a body (an instantiated template) starts outside the list.
    struct Slot {
        size_t at = SIZE_MAX;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
    } m_slot;
};

}  // namespace eng
