#pragma once
// The side strips of level solids that move or react to riders: like an
// actor's probes, but reaching half a pixel beyond the sides.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Collider;
}
class Actor;

class SolidProbe {
public:
    static bool CheckColInDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer);
    static std::vector<eng::Collider*> CheckColsInDirAll(const eng::Collider* own, eng::Vec2 dir, uint32_t layer);
    // The actors whose colliders lie in that strip, each once, in query order.
    static std::vector<Actor*> GetEntitiesOnDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer);
    // The same, written over `out`: a platform asking every frame keeps its list's memory.
    static void GetEntitiesOnDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer, std::vector<Actor*>& out);

private:
    static constexpr size_t kCrowd = 16;  // room kept for the actors in one strip
    static void strip(const eng::Collider* own, eng::Vec2 dir, eng::Vec2& a, eng::Vec2& b);
};
