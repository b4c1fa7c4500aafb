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
    if (!m_myCollider) {
        auto& cs = gameObject().colliders();
        if (!cs.empty()) m_myCollider = cs.front();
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

bool Actor::moveH(float moveH) {
    const int step = takeWholePixels(movementCounter.x, moveH);
    return step != 0 && moveHExact(step);
}

bool Actor::moveV(float moveV) {
    const int step = takeWholePixels(movementCounter.y, moveV);
    return step != 0 && moveVExact(step);
}

bool Actor::moveHExact(int moveH) {
    if (moveH == 0) return false;
    const int s = moveH > 0 ? 1 : -1;
    const float fs = float(s);
    int n = moveH;
    while (n != 0) {
        // Climb a one-pixel bump without stopping.
        if (checkColAtPlace({fs, 0}, solidLayer) && !checkColAtPlace({fs, 1}, solidLayer)) transform().translate(0, 1);
        // Follow a floor that drops by one pixel, on the ground and in the air alike.
        if (!checkColAtPlace({fs, 0}, solidLayer) && !checkColAtPlace({fs, -1}, solidLayer) &&
            checkColAtPlace({fs, -2}, solidLayer))
            transform().translate(0, -1);
        if (checkColAtPlace({fs, 0}, solidLayer) && canPushBlock && onGround) {
            n = s;  // a push moves at most one more pixel; the rest of the request is dropped
            for (eng::Collider* c : checkColAtPlaceAll({fs, 0}, solidLayer)) {
                auto* block = c->gameObject().getComponent<PushBlock>();
                if (block && block != this && !block->moveHExact(s)) pushing = true;
            }
        }
        if (checkColAtPlace({fs, 0}, solidLayer)) {
            movementCounter.x = 0;
            return true;
        }
        transform().translate(fs, 0);
        n -= s;
    }
    return false;
}

bool Actor::moveVExact(int moveV) {
    const int s = moveV > 0 ? 1 : -1;
    int n = moveV;
    while (n != 0) {
        if (n < 0 && checkOnGround()) {
            movementCounter.y = 0;
            return true;
        }
        // One-way platforms never stop an upward move.
        if (n > 0 && checkColAtPlace({0, 1}, solidLayer)) {
            movementCounter.y = 0;
            return true;
        }
        transform().translate(0, float(s));
        n -= s;
    }
    return false;
}

bool Actor::checkOnGround() {
    if (checkColAtPlace({0, -1}, solidLayer)) return true;
    // Still partly inside a one-way platform (jumping up through it) is not standing on it.
    return checkColAtPlace({0, -1}, onewayLayer) && !collisionSelf(onewayLayer);
}

bool Actor::shrunkenOverlap(eng::Vec2 d, uint32_t layer) {
    eng::Rect b = boundsOf(m_myCollider);
    return GridQuery::area({b.minX + kInset + d.x, b.maxY - kInset + d.y}, {b.maxX - kInset + d.x, b.minY + kInset + d.y},
                           layer) != nullptr;
}

bool Actor::checkColAtPlace(eng::Vec2 extraPos, uint32_t layer) {
    // The cheap single answer first: free space, the common case, costs one query;
    // only when the first hit is the actor's own collider is the place asked again.
    const eng::Rect b = boundsOf(m_myCollider);
    const eng::Vec2 a{b.minX + kInset + extraPos.x, b.maxY - kInset + extraPos.y};
    const eng::Vec2 z{b.maxX - kInset + extraPos.x, b.minY + kInset + extraPos.y};
    const eng::Collider* first = GridQuery::area(a, z, layer);
    if (!first) return false;
    if (first != m_myCollider) return true;
    return GridQuery::areaExcept(a, z, layer, m_myCollider) != nullptr;
}

std::vector<eng::Collider*> Actor::checkColAtPlaceAll(eng::Vec2 d, uint32_t layer) {
    eng::Rect b = boundsOf(m_myCollider);
    return GridQuery::areaAll({b.minX + kInset + d.x, b.maxY - kInset + d.y},
                              {b.maxX - kInset + d.x, b.minY + kInset + d.y}, layer);
}

bool Actor::checkColInDir(eng::Vec2 dir, uint32_t layer) {
    eng::Rect b = boundsOf(m_myCollider);
    if (dir.x > 0) return GridQuery::area({b.maxX, b.maxY - kInset}, {b.maxX + 1, b.minY + kInset}, layer) != nullptr;
    if (dir.x < 0) return GridQuery::area({b.minX - 1, b.maxY - kInset}, {b.minX, b.minY + kInset}, layer) != nullptr;
    if (dir.y > 0) return GridQuery::area({b.minX + kInset, b.maxY}, {b.maxX - kInset, b.maxY + 0.5f}, layer) != nullptr;
    if (dir.y < 0) return GridQuery::area({b.minX + kInset, b.minY - 0.5f}, {b.maxX - kInset, b.minY}, layer) != nullptr;
    return GridQuery::area({0, 0}, {0, 0}, layer) != nullptr;
}

bool Actor::collisionSelf(uint32_t layer) { return shrunkenOverlap({0, 0}, layer); }

bool Actor::collisionAtPlace(eng::Vec2 p, uint32_t layer) {
    return GridQuery::area({p.x - 1, p.y + 1}, {p.x + 1, p.y - 1}, layer) != nullptr;
}

void Actor::readMapFields(eng::Properties& p) {
    solidLayer = eng::Layers::mask({"Solid"});
    onewayLayer = eng::Layers::mask({"OneWay"});
    ladderLayer = eng::Layers::mask({"Ladder"});
    playerLayer = eng::Layers::mask({"Default"});
    p.readLayerMask("solid_layer", solidLayer);
    p.readLayerMask("oneway_layer", onewayLayer);
    p.readLayerMask("ladder_layer", ladderLayer);
    p.readLayerMask("player_layer", playerLayer);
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
