/*
 * Moves a body through one physics step: gravity changes the velocity first, that new velocity
 * moves the object, and the same velocity then decides how far below a floor's top the body may be
 * and still land. Enabling and disabling the body enter it in the current world's physics and take
 * it out.
 */
#include "engine/Body.h"

#include <vector>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace eng {

void Body::simulate(Vec2 gravity, float dt) {
    velocity += gravity * (gravityScale * dt);
    Vec3 p = transform().position();
    transform().setPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, 0});

    m_grounded = false;
    Collider* own = gameObject().getComponent<Collider>();
    if (!own || velocity.y > 0) return;
    Rect b = own->bounds();
    // One list for every body's floor query: a crowd of bodies allocates nothing a frame.
    static std::vector<Collider*> floors;
    World::current().physics().overlapAreaAll({b.minX, b.minY}, {b.maxX, b.maxY}, floorMask, floors);
    for (Collider* floor : floors) {
        if (floor == own || floor->isTrigger || &floor->gameObject() == &gameObject()) continue;
        Rect f = floor->bounds();
        // The bottom edge must be below the floor's top by no more than this step's fall plus 1.
        // At velocity.y -120 and dt 1/60 the fall is 2, so a top at 32 catches bottoms from 29 up
        // to but not including 32.
        if (b.minY < f.maxY && b.minY >= f.maxY - (-velocity.y * dt) - 1) {
            Vec3 q = transform().position();
            transform().setPosition({q.x, q.y + (f.maxY - b.minY), 0});
            velocity.y = 0;
            m_grounded = true;
            return;
        }
    }
}

void Body::onEnable() { World::current().physics().addBody(*this); }
void Body::onDisable() { World::current().physics().removeBody(*this); }

}  // namespace eng
