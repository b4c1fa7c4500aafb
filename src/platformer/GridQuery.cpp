/*
 * Passes each area query on to the current world's physics and adds one to a shared counter first.
 * A query therefore counts whether or not it finds anything, and one call counts once however many
 * colliders it returns.
 */
#include "platformer/GridQuery.h"

#include "engine/Physics.h"
#include "engine/World.h"

eng::Collider* GridQuery::area(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask) {
    ++s_count;
    return eng::World::current().physics().overlapArea(cornerA, cornerB, layerMask);
}

eng::Collider* GridQuery::areaExcept(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask, const eng::Collider* ignore) {
    ++s_count;
    return eng::World::current().physics().overlapArea(cornerA, cornerB, layerMask, ignore);
}

std::vector<eng::Collider*> GridQuery::areaAll(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask) {
    ++s_count;
    return eng::World::current().physics().overlapAreaAll(cornerA, cornerB, layerMask);
}

// Hands the caller's vector down instead of returning a new one, so its storage can be reused.
void GridQuery::areaAll(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask, std::vector<eng::Collider*>& out) {
    ++s_count;
    eng::World::current().physics().overlapAreaAll(cornerA, cornerB, layerMask, out);
}

void GridQuery::moversAll(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask, std::vector<eng::Collider*>& out) {
    ++s_count;
    eng::World::current().physics().overlapMoversAll(cornerA, cornerB, layerMask, out);
}
