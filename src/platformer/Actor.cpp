#include "platformer/Actor.h"

#include <cmath>

#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "platformer/GridQuery.h"
#include "platformer/PushBlock.h"

namespace {
// Boxes that only share an edge must not count as touching; a tenth of a pixel
// keeps the resting cases apart while a whole-pixel shift still overlaps.
constexpr float kInset = 0.1f;

eng::Rect boundsOf(const eng::Collider* c) { return c ? c->bounds() : eng::Rect{}; }
}  // namespace

void Actor::onCreate() {
    if (!myCollider) {
        auto& cs = gameObject().colliders();
        if (!cs.empty()) myCollider = cs.front();
        else eng::Log::info("This Actor has no Collider2D component");
    }
}

void Actor::onUpdate() { pushing = false; }

int Actor::roundToPixel(float v) { return static_cast<int>(std::nearbyint(v)); }

int Actor::takeWholePixels(float& counter, float move) {
    counter += move;
    const int step = roundToPixel(counter);
    counter -= float(step);
    return step;
}

bool Actor::MoveH(float moveH) {
    const int step = takeWholePixels(movementCounter.x, moveH);
    return step != 0 && MoveHExact(step);
}

bool Actor::MoveV(float moveV) {
    const int step = takeWholePixels(movementCounter.y, moveV);
    return step != 0 && MoveVExact(step);
}

bool Actor::MoveHExact(int moveH) {
    if (moveH == 0) return false;
    const int s = moveH > 0 ? 1 : -1;
    const float fs = float(s);
    int n = moveH;
    while (n != 0) {
        // Climb a one-pixel bump without stopping.
        if (CheckColAtPlace({fs, 0}, solid_layer) && !CheckColAtPlace({fs, 1}, solid_layer)) transform().translate(0, 1);
        // Follow a floor that drops by one pixel, on the ground and in the air alike.
        if (!CheckColAtPlace({fs, 0}, solid_layer) && !CheckColAtPlace({fs, -1}, solid_layer) &&
            CheckColAtPlace({fs, -2}, solid_layer))
            transform().translate(0, -1);
        if (CheckColAtPlace({fs, 0}, solid_layer) && canPushBlock && onGround) {
            n = s;  // a push moves at most one more pixel; the rest of the request is dropped
            for (eng::Collider* c : CheckColAtPlaceAll({fs, 0}, solid_layer)) {
                auto* block = c->gameObject().getComponent<PushBlock>();
                if (block && block != this && !block->MoveHExact(s)) pushing = true;
            }
        }
        if (CheckColAtPlace({fs, 0}, solid_layer)) {
            movementCounter.x = 0;
            return true;
        }
        transform().translate(fs, 0);
        n -= s;
    }
    return false;
}

bool Actor::MoveVExact(int moveV) {
    const int s = moveV > 0 ? 1 : -1;
    int n = moveV;
    while (n != 0) {
        if (n < 0 && OnGround()) {
            movementCounter.y = 0;
            return true;
        }
        // One-way platforms never stop an upward move.
        if (n > 0 && CheckColAtPlace({0, 1}, solid_layer)) {
            movementCounter.y = 0;
            return true;
        }
        transform().translate(0, float(s));
        n -= s;
    }
    return false;
}

bool Actor::OnGround() {
    if (CheckColAtPlace({0, -1}, solid_layer)) return true;
    // Still partly inside a one-way platform (jumping up through it) is not standing on it.
    return CheckColAtPlace({0, -1}, oneway_layer) && !CollisionSelf(oneway_layer);
}

bool Actor::shrunkenOverlap(eng::Vec2 d, uint32_t layer) {
    eng::Rect b = boundsOf(myCollider);
    return GridQuery::area({b.minX + kInset + d.x, b.maxY - kInset + d.y}, {b.maxX - kInset + d.x, b.minY + kInset + d.y},
                           layer) != nullptr;
}

bool Actor::CheckColAtPlace(eng::Vec2 extraPos, uint32_t layer) {
    // The cheap single answer first: free space, the common case, costs one query;
    // only when the first hit is the actor's own collider is the place asked again.
    const eng::Rect b = boundsOf(myCollider);
    const eng::Vec2 a{b.minX + kInset + extraPos.x, b.maxY - kInset + extraPos.y};
    const eng::Vec2 z{b.maxX - kInset + extraPos.x, b.minY + kInset + extraPos.y};
    const eng::Collider* first = GridQuery::area(a, z, layer);
    if (!first) return false;
    if (first != myCollider) return true;
    return GridQuery::areaExcept(a, z, layer, myCollider) != nullptr;
}

std::vector<eng::Collider*> Actor::CheckColAtPlaceAll(eng::Vec2 d, uint32_t layer) {
    eng::Rect b = boundsOf(myCollider);
    return GridQuery::areaAll({b.minX + kInset + d.x, b.maxY - kInset + d.y},
                              {b.maxX - kInset + d.x, b.minY + kInset + d.y}, layer);
}

bool Actor::CheckColInDir(eng::Vec2 dir, uint32_t layer) {
    eng::Rect b = boundsOf(myCollider);
    if (dir.x > 0) return GridQuery::area({b.maxX, b.maxY - kInset}, {b.maxX + 1, b.minY + kInset}, layer) != nullptr;
    if (dir.x < 0) return GridQuery::area({b.minX - 1, b.maxY - kInset}, {b.minX, b.minY + kInset}, layer) != nullptr;
    if (dir.y > 0) return GridQuery::area({b.minX + kInset, b.maxY}, {b.maxX - kInset, b.maxY + 0.5f}, layer) != nullptr;
    if (dir.y < 0) return GridQuery::area({b.minX + kInset, b.minY - 0.5f}, {b.maxX - kInset, b.minY}, layer) != nullptr;
    return GridQuery::area({0, 0}, {0, 0}, layer) != nullptr;
}

bool Actor::CollisionSelf(uint32_t layer) { return shrunkenOverlap({0, 0}, layer); }

bool Actor::CollisionAtPlace(eng::Vec2 p, uint32_t layer) {
    return GridQuery::area({p.x - 1, p.y + 1}, {p.x + 1, p.y - 1}, layer) != nullptr;
}

void Actor::readMapFields(eng::Properties& p) {
    solid_layer = eng::Layers::mask({"Solid"});
    oneway_layer = eng::Layers::mask({"OneWay"});
    ladder_layer = eng::Layers::mask({"Ladder"});
    player_layer = eng::Layers::mask({"Default"});
    p.readLayerMask("solid_layer", solid_layer);
    p.readLayerMask("oneway_layer", oneway_layer);
    p.readLayerMask("ladder_layer", ladder_layer);
    p.readLayerMask("player_layer", player_layer);
    fields().read(p, *this);
}

const eng::FieldTable<Actor>& Actor::fields() {
    using eng::FieldType;
    static const eng::FieldTable<Actor> table{{"solid_layer", FieldType::Mask, "Solid"},
        {"oneway_layer", FieldType::Mask, "OneWay"}, {"ladder_layer", FieldType::Mask, "Ladder"},
        {"player_layer", FieldType::Mask, "Default", "where falling platforms look for riders"},
        {"canPushBlock", &Actor::canPushBlock}};
    return table;
}
