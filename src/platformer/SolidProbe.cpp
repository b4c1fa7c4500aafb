#include "platformer/SolidProbe.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "platformer/Actor.h"
#include "platformer/GridQuery.h"

void SolidProbe::strip(const eng::Collider* own, eng::Vec2 dir, eng::Vec2& a, eng::Vec2& b) {
    const eng::Rect r = own ? own->bounds() : eng::Rect{};
    a = b = {0, 0};
    if (dir.x > 0) a = {r.maxX, r.maxY - 0.1f}, b = {r.maxX + 0.5f, r.minY + 0.1f};
    else if (dir.x < 0) a = {r.minX - 0.5f, r.maxY - 0.1f}, b = {r.minX, r.minY + 0.1f};
    else if (dir.y > 0) a = {r.minX + 0.1f, r.maxY}, b = {r.maxX - 0.1f, r.maxY + 0.5f};
    else if (dir.y < 0) a = {r.minX + 0.1f, r.minY - 0.5f}, b = {r.maxX - 0.1f, r.minY};
}

bool SolidProbe::CheckColInDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer) {
    eng::Vec2 a, b;
    strip(own, dir, a, b);
    return GridQuery::area(a, b, layer) != nullptr;
}

std::vector<eng::Collider*> SolidProbe::CheckColsInDirAll(const eng::Collider* own, eng::Vec2 dir, uint32_t layer) {
    eng::Vec2 a, b;
    strip(own, dir, a, b);
    return GridQuery::areaAll(a, b, layer);
}

std::vector<Actor*> SolidProbe::GetEntitiesOnDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer) {
    std::vector<Actor*> out;
    GetEntitiesOnDir(own, dir, layer, out);
    return out;
}

void SolidProbe::GetEntitiesOnDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer, std::vector<Actor*>& out) {
    // The strip's colliders; its memory is kept between frames, with room for a
    // crowd from the start.
    static std::vector<eng::Collider*> found = [] {
        std::vector<eng::Collider*> v;
        v.reserve(kCrowd);
        return v;
    }();
    eng::Vec2 a, b;
    strip(own, dir, a, b);
    // Actors move, so only the movers are asked: the level's tiles on the same
    // layers ("Solid", "Default") are never walked for a carry.
    GridQuery::moversAll(a, b, layer, found);
    out.clear();
    if (out.capacity() < kCrowd) out.reserve(kCrowd);  // the caller's list, once
    for (eng::Collider* c : found)
        if (Actor* actor = c->gameObject().getComponent<Actor>(); actor && std::find(out.begin(), out.end(), actor) == out.end())
            out.push_back(actor);
}
