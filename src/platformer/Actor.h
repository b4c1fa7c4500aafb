#pragma once
// Base of everything that moves by itself and collides with the level: it moves
// its object in whole pixels, one at a time, keeps the fraction of each move for
// later, and asks the physics which colliders overlap boxes derived from its own
// collider's bounds. The physics never moves an actor.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Collider;
class Properties;
template <typename T>
class FieldTable;
}

class Actor : public eng::Component {
public:
    // The layer masks from the map (defaults: the game's layers, the bunny on
    // "Default", where falling platforms look for riders) and whether it may push blocks.
    void readMapFields(eng::Properties& props);
    static const eng::FieldTable<Actor>& fields();
    bool onGround = true;
    bool wasOnGround = true;
    bool canPushBlock = false;
    bool pushing = false;
    eng::Vec2 speed;
    eng::Vec2 movementCounter;
    uint32_t solidLayer = 0;
    uint32_t onewayLayer = 0;
    uint32_t ladderLayer = 0;
    uint32_t playerLayer = 0;

    void onCreate() override;
    // The per-frame step every subclass runs first.
    void onUpdate() override;

    bool moveH(float moveH);
    bool moveV(float moveV);
    virtual bool moveHExact(int moveH);
    bool moveVExact(int moveV);
    virtual bool checkOnGround();

    bool checkColAtPlace(eng::Vec2 extraPos, uint32_t layer);
    std::vector<eng::Collider*> checkColAtPlaceAll(eng::Vec2 extraPos, uint32_t layer);
    bool checkColInDir(eng::Vec2 dir, uint32_t layer);
    bool collisionSelf(uint32_t layer);
    bool collisionAtPlace(eng::Vec2 position, uint32_t layer);

    eng::Collider* collider() const { return m_myCollider; }

    // Rounds to the nearest whole pixel, halves to the even neighbour.
    static int roundToPixel(float v);
    // Adds a move to a sub-pixel counter and takes out the whole pixels it now
    // holds (rounded as above); the remainder stays for the next frame.
    static int takeWholePixels(float& counter, float move);

protected:
    eng::Collider* m_myCollider = nullptr;

private:
    bool shrunkenOverlap(eng::Vec2 extraPos, uint32_t layer);
};
