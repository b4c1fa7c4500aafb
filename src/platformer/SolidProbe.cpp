#include "platformer/SolidProbe.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "platformer/Actor.h"
#include "platformer/GridQuery.h"

// Gives the strip's top-left corner in a and bottom-right in b. For bounds from (0, 0) to (8, 8)
// and a rightward dir, a is (8, 7.9) and b is (8.5, 0.1). The ends are cut by 0.1 so that
// neighbours touching only at a corner are not picked up. Only the sign of dir counts, and x wins
// over y when both are set.
void SolidProbe::strip(const eng::Collider* own, eng::Vec2 dir, eng::Vec2& a, eng::Vec2& b) {
    const eng::Rect r = own ? own->bounds() : eng::Rect{};
    a = b = {0, 0};
    if (dir.x > 0) a = {r.maxX, r.maxY - 0.1f}, b = {r.maxX + 0.5f, r.minY + 0.1f};
    else if (dir.x < 0) a = {r.minX - 0.5f, r.maxY - 0.1f}, b = {r.minX, r.minY + 0.1f};
    else if (dir.y > 0) a = {r.minX + 0.1f, r.maxY}, b = {r.maxX - 0.1f, r.maxY + 0.5f};
    else if (dir.y < 0) a = {r.minX + 0.1f, r.minY - 0.5f}, b = {r.maxX - 0.1f, r.minY};
}

bool SolidProbe::checkColInDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer) {
    eng::Vec2 a, b;
    strip(own, dir, a, b);
    return GridQuery::area(a, b, layer) != nullptr;
}

std::vector<eng::Collider*> SolidProbe::checkColsInDirAll(const eng::Collider* own, eng::Vec2 dir, uint32_t layer) {
    eng::Vec2 a, b;
    strip(own, dir, a, b);
    return GridQuery::areaAll(a, b, layer);
}

std::vector<Actor*> SolidProbe::getEntitiesOnDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer) {
    std::vector<Actor*> out;
    getEntitiesOnDir(own, dir, layer, out);
    return out;
}

std::vector<eng::Collider*>& SolidProbe::found() {
    // Room for a crowd from the start.
    static std::vector<eng::Collider*> list = [] {
        std::vector<eng::Collider*> v;
        v.reserve(kCrowd);
        return v;
    }();
    return list;
}

// The actors of the colliders found (those inside `strip` only, when given), each once.
void SolidProbe::keepActors(const std::vector<eng::Collider*>& found, const eng::Rect* strip, std::vector<Actor*>& out) {
    out.clear();
    if (out.capacity() < kCrowd) out.reserve(kCrowd);  // the caller's list, once
    for (eng::Collider* c : found) {
        if (strip && !c->overlapsRect(*strip)) continue;
        if (Actor* actor = c->gameObject().getComponent<Actor>(); actor && std::find(out.begin(), out.end(), actor) == out.end())
            out.push_back(actor);
    }
}

void SolidProbe::getEntitiesOnDir(const eng::Collider* own, eng::Vec2 dir, uint32_t layer, std::vector<Actor*>& out) {
    eng::Vec2 a, b;
    strip(own, dir, a, b);
    // Actors move, so only the movers are asked: the level's tiles on the same
    // layers ("Solid", "Default") are never walked for a carry.
    GridQuery::moversAll(a, b, layer, found());
    keepActors(found(), nullptr, out);
}

void SolidProbe::getEntitiesOnSides(const eng::Collider* own, uint32_t layer, std::vector<Actor*>& top, std::vector<Actor*>& bot,
                                    std::vector<Actor*>& left, std::vector<Actor*>& right) {
    const eng::Vec2 dirs[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    std::vector<Actor*>* outs[4] = {&top, &bot, &left, &right};
    eng::Rect strips[4], round;
    for (int k = 0; k < 4; ++k) {
        eng::Vec2 a, b;
        strip(own, dirs[k], a, b);
        strips[k] = eng::Rect::fromCorners(a, b);
        round = k == 0 ? strips[k] : round.united(strips[k]);
    }
    // What lies in a strip lies in the box round all four; the list comes back in
    // the order each strip's own query gives, so each strip keeps its order.
    GridQuery::moversAll({round.minX, round.minY}, {round.maxX, round.maxY}, layer, found());
    for (int k = 0; k < 4; ++k) keepActors(found(), &strips[k], *outs[k]);
}
