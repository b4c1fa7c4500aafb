/*
 * Moves a platform in whole pixels and carries the actors on top of it; unlike MovingBlock, it
 * does not push those beside or below. Each frame gathers the riders, moves along x, then along y,
 * and last updates the sprite's scale. A move that meets a bumper returns true, which reverses
 * that axis and starts the pop.
 */
#include "platformer/MovingPlatform.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Time.h"
#include "platformer/Actor.h"
#include "platformer/Calc.h"
#include "platformer/PlatformParts.h"
#include "platformer/SolidProbe.h"

void MovingPlatform::onCreate() {
    if (!myCollider && !gameObject().colliders().empty()) myCollider = gameObject().colliders().front();
}

void MovingPlatform::onAfterUpdate() {
    // Gathered before the platform moves, while the riders still touch it; both axes use this
    // list.
    SolidProbe::getEntitiesOnDir(myCollider, {0, 1}, entitiesLayer, entitiesOnTop);
    const float dt = eng::Time::deltaTime();
    if (speed.x != 0 && moveHPlatform(speed.x * dt)) {
        speed.x = -speed.x;
        // The shrink below runs in the same frame, so the first scale shown is 1.16, and the
        // sprite is back at 1 after about five frames.
        spriteScale = {1.2f, 1.2f};
    }
    if (speed.y != 0 && moveVPlatform(speed.y * dt)) {
        speed.y = -speed.y;
        spriteScale = {1.2f, 1.2f};
    }
    // The pop shrinks by a fixed amount per frame, not per second.
    spriteScale.x = Calc::approach(spriteScale.x, 1, 0.04f);
    spriteScale.y = Calc::approach(spriteScale.y, 1, 0.04f);
    if (spriteHolder) {
        const eng::Vec3 want{spriteScale.x, spriteScale.y, 1};
        // Written only on a change, so the transform is left alone once the pop is over.
        if (!(spriteHolder->localScale() == want)) spriteHolder->setLocalScale(want);
    }
}

bool MovingPlatform::moveHPlatform(float moveH) {
    const int step = Actor::takeWholePixels(movementCounter.x, moveH);
    return step != 0 && moveHExact(step);
}

bool MovingPlatform::moveVPlatform(float moveV) {
    const int step = Actor::takeWholePixels(movementCounter.y, moveV);
    return step != 0 && moveVExact(step);
}

bool MovingPlatform::moveHExact(int moveH) {
    const int s = moveH > 0 ? 1 : -1;
    for (int i = 0; i < (moveH < 0 ? -moveH : moveH); ++i) {
        // Looks ahead before each pixel; a bumper ends the move early and drops the pixels left in
        // this frame.
        if (SolidProbe::checkColInDir(myCollider, {float(s), 0}, bumperLayer)) {
            movementCounter.x = 0;
            return true;
        }
        transform().translate(float(s), 0);
        for (Actor* a : entitiesOnTop) a->moveHExact(s);
    }
    return false;
}

bool MovingPlatform::moveVExact(int moveV) {
    const int s = moveV > 0 ? 1 : -1;
    for (int i = 0; i < (moveV < 0 ? -moveV : moveV); ++i) {
        if (SolidProbe::checkColInDir(myCollider, {0, float(s)}, bumperLayer)) {
            movementCounter.y = 0;
            return true;
        }
        // The platform goes first, so that on the way down it has left the pixel its riders move
        // into.
        transform().translate(0, float(s));
        for (Actor* a : entitiesOnTop) a->moveVExact(s);
    }
    return false;
}

void MovingPlatform::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    const std::string kind = deviceLook(p, def, "platform");
    // The plank look has no suffix: plank gives sprites/moving_platform.json and ice gives
    // sprites/moving_platform_ice.json.
    movingSolid<MovingPlatform>(o, def, p, "sprites/moving_platform" + (kind == "plank" ? "" : "_" + kind) + ".json");
}

const eng::FieldTable<MovingPlatform>& MovingPlatform::fields() {
    using eng::FieldType;
    static const eng::FieldTable<MovingPlatform> table{{{"Speed", &MovingPlatform::speed}, {"bumper_layer", FieldType::Mask, "Bumper", "the ends of its path"},
        {"entities_layer", FieldType::Mask, "Default, Solid, Entities", "what it carries and pushes"}},
        {&eng::kit::boxFields, &platformLookFields}};
    return table;
}
