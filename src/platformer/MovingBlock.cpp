/*
 * Moves a solid block in whole pixels and takes the touching actors along. Each frame gathers
 * those actors once, then moves along x and then along y with the same lists. A move is cut into
 * single pixels, and it returns true when a bumper stops it, which makes onAfterUpdate reverse
 * that axis.
 */
#include "platformer/MovingBlock.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Time.h"
#include "platformer/Actor.h"
#include "platformer/PlatformParts.h"
#include "platformer/SolidProbe.h"

void MovingBlock::onCreate() {
    if (!myCollider && !gameObject().colliders().empty()) myCollider = gameObject().colliders().front();
}

void MovingBlock::onAfterUpdate() {
    SolidProbe::getEntitiesOnSides(myCollider, entitiesLayer, entitiesOnTop, entitiesOnBot, entitiesOnLeft, entitiesOnRight);
    const float dt = eng::Time::deltaTime();
    if (speed.x != 0 && moveHPlatform(speed.x * dt)) speed.x = -speed.x;
    if (speed.y != 0 && moveVPlatform(speed.y * dt)) speed.y = -speed.y;
}

bool MovingBlock::moveHPlatform(float moveH) {
    // At a speed of 12 and a frame of 1/60 s, moveH is 0.2, so a frame can pass without a step. It
    // then returns false without looking for a bumper.
    const int step = Actor::takeWholePixels(movementCounter.x, moveH);
    return step != 0 && moveHExact(step);
}

bool MovingBlock::moveVPlatform(float moveV) {
    const int step = Actor::takeWholePixels(movementCounter.y, moveV);
    return step != 0 && moveVExact(step);
}

bool MovingBlock::moveHExact(int moveH) {
    const int s = moveH > 0 ? 1 : -1;
    for (int i = 0; i < (moveH < 0 ? -moveH : moveH); ++i) {
        // Tested before each pixel, so the block turns before it moves on. The rest of this
        // frame's pixels are dropped, and clearing the counter starts the way back with no
        // leftover fraction.
        if (SolidProbe::checkColInDir(myCollider, {float(s), 0}, bumperLayer)) {
            movementCounter.x = 0;
            return true;
        }
        transform().translate(float(s), 0);
        for (Actor* a : entitiesOnTop) a->moveHExact(s);
        for (Actor* a : s < 0 ? entitiesOnLeft : entitiesOnRight) a->moveHExact(s);
    }
    return false;
}

bool MovingBlock::moveVExact(int moveV) {
    const int s = moveV > 0 ? 1 : -1;
    for (int i = 0; i < (moveV < 0 ? -moveV : moveV); ++i) {
        if (SolidProbe::checkColInDir(myCollider, {0, float(s)}, bumperLayer)) {
            movementCounter.y = 0;
            return true;
        }
        transform().translate(0, float(s));
        // The block has already moved: when it goes down, its riders follow into the pixel it has
        // just left.
        for (Actor* a : entitiesOnTop) a->moveVExact(s);
        // Actors below a block going up are left alone.
        if (s < 0)
            for (Actor* a : entitiesOnBot) a->moveVExact(s);
    }
    return false;
}

void MovingBlock::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    movingSolid<MovingBlock>(o, def, p, "sprites/moving_block_" + deviceLook(p, def, "block") + ".json");
}

const eng::FieldTable<MovingBlock>& MovingBlock::fields() {
    using eng::FieldType;
    static const eng::FieldTable<MovingBlock> table{{{"Speed", &MovingBlock::speed}, {"bumper_layer", FieldType::Mask, "Bumper", "the ends of its path"},
        {"entities_layer", FieldType::Mask, "Default, Solid, Entities", "what it carries and pushes"}},
        {&eng::kit::boxFields, &platformLookFields}};
    return table;
}
