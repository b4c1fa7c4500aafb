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
    SolidProbe::GetEntitiesOnSides(myCollider, entities_layer, EntitiesOnTop, EntitiesOnBot, EntitiesOnLeft, EntitiesOnRight);
    const float dt = eng::Time::deltaTime();
    if (Speed.x != 0 && MoveHPlatform(Speed.x * dt)) Speed.x = -Speed.x;
    if (Speed.y != 0 && MoveVPlatform(Speed.y * dt)) Speed.y = -Speed.y;
}

bool MovingBlock::MoveHPlatform(float moveH) {
    const int step = Actor::takeWholePixels(movementCounter.x, moveH);
    return step != 0 && MoveHExact(step);
}

bool MovingBlock::MoveVPlatform(float moveV) {
    const int step = Actor::takeWholePixels(movementCounter.y, moveV);
    return step != 0 && MoveVExact(step);
}

bool MovingBlock::MoveHExact(int moveH) {
    const int s = moveH > 0 ? 1 : -1;
    for (int i = 0; i < (moveH < 0 ? -moveH : moveH); ++i) {
        if (SolidProbe::CheckColInDir(myCollider, {float(s), 0}, bumper_layer)) {
            movementCounter.x = 0;
            return true;
        }
        transform().translate(float(s), 0);
        for (Actor* a : EntitiesOnTop) a->MoveHExact(s);
        for (Actor* a : s < 0 ? EntitiesOnLeft : EntitiesOnRight) a->MoveHExact(s);
    }
    return false;
}

bool MovingBlock::MoveVExact(int moveV) {
    const int s = moveV > 0 ? 1 : -1;
    for (int i = 0; i < (moveV < 0 ? -moveV : moveV); ++i) {
        if (SolidProbe::CheckColInDir(myCollider, {0, float(s)}, bumper_layer)) {
            movementCounter.y = 0;
            return true;
        }
        transform().translate(0, float(s));
        for (Actor* a : EntitiesOnTop) a->MoveVExact(s);
        // Actors below a block going up are left alone.
        if (s < 0)
            for (Actor* a : EntitiesOnBot) a->MoveVExact(s);
    }
    return false;
}

void MovingBlock::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    movingSolid<MovingBlock>(o, def, p, "sprites/moving_block_" + deviceLook(p, def, "block") + ".json");
}

const eng::FieldTable<MovingBlock>& MovingBlock::fields() {
    using eng::FieldType;
    static const eng::FieldTable<MovingBlock> table{{{"Speed", &MovingBlock::Speed}, {"bumper_layer", FieldType::Mask, "Bumper", "the ends of its path"},
        {"entities_layer", FieldType::Mask, "Default, Solid, Entities", "what it carries and pushes"}},
        {&eng::kit::boxFields, &platformLookFields}};
    return table;
}
