#pragma once
// The area queries of everything that moves on the pixel grid, counted so that
// the benchmarks can say how many queries a frame costs.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Collider;
}

class GridQuery {
public:
    static eng::Collider* area(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask);
    // The first collider there other than `ignore`.
    static eng::Collider* areaExcept(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask, const eng::Collider* ignore);
    static std::vector<eng::Collider*> areaAll(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask);
    static void areaAll(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask, std::vector<eng::Collider*>& out);
    // The same among the colliders that move (not the level's static pieces).
    static void moversAll(eng::Vec2 cornerA, eng::Vec2 cornerB, uint32_t layerMask, std::vector<eng::Collider*>& out);

    static uint64_t count() { return s_count; }
    static void resetCount() { s_count = 0; }

private:
    static inline uint64_t s_count = 0;
};
