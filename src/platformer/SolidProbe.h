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
    static bool checkColInDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer);
    static std::vector<eng::Collider*> checkColsInDirAll(const eng::Collider* own, eng::Vec2 dir, uint32_t layer);
    // The actors whose colliders lie in that strip, each once, in query order.
    static std::vector<Actor*> getEntitiesOnDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer);
    // The same, written over `out`: a platform asking every frame keeps its list's memory.
    static void getEntitiesOnDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer, std::vector<Actor*>& out);
    // The four strips at once (above, below, left, right), each list as getEntitiesOnDir
    // writes it: one query round the whole solid, its colliders then sorted by strip.
    static void getEntitiesOnSides(const eng::Collider* own, uint32_t layer, std::vector<Actor*>& top, std::vector<Actor*>& bot,
                                   std::vector<Actor*>& left, std::vector<Actor*>& right);

private:
    static constexpr size_t kCrowd = 16;  // room kept for the actors in one strip
    static void strip(const eng::Collider* own, eng::Vec2 dir, eng::Vec2& a, eng::Vec2& b);
    static std::vector<eng::Collider*>& found();  // a strip's colliders, the memory kept between frames
    static void keepActors(const std::vector<eng::Collider*>& found, const eng::Rect* strip, std::vector<Actor*>& out);
};
