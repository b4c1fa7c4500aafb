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
    SolidProbe::GetEntitiesOnDir(myCollider, {0, 1}, entities_layer, EntitiesOnTop);
    const float dt = eng::Time::deltaTime();
    if (Speed.x != 0 && MoveHPlatform(Speed.x * dt)) {
        Speed.x = -Speed.x;
        SpriteScale = {1.2f, 1.2f};
    }
    if (Speed.y != 0 && MoveVPlatform(Speed.y * dt)) {
        Speed.y = -Speed.y;
        SpriteScale = {1.2f, 1.2f};
    }
    // The pop shrinks by a fixed amount per frame, not per second.
    SpriteScale.x = Calc::Approach(SpriteScale.x, 1, 0.04f);
    SpriteScale.y = Calc::Approach(SpriteScale.y, 1, 0.04f);
    if (SpriteHolder) {
        const eng::Vec3 want{SpriteScale.x, SpriteScale.y, 1};
        if (!(SpriteHolder->localScale() == want)) SpriteHolder->setLocalScale(want);
    }
}

bool MovingPlatform::MoveHPlatform(float moveH) {
    const int step = Actor::takeWholePixels(movementCounter.x, moveH);
    return step != 0 && MoveHExact(step);
}

bool MovingPlatform::MoveVPlatform(float moveV) {
    const int step = Actor::takeWholePixels(movementCounter.y, moveV);
    return step != 0 && MoveVExact(step);
}

bool MovingPlatform::MoveHExact(int moveH) {
    const int s = moveH > 0 ? 1 : -1;
    for (int i = 0; i < (moveH < 0 ? -moveH : moveH); ++i) {
        if (SolidProbe::CheckColInDir(myCollider, {float(s), 0}, bumper_layer)) {
            movementCounter.x = 0;
            return true;
        }
        transform().translate(float(s), 0);
        for (Actor* a : EntitiesOnTop) a->MoveHExact(s);
    }
    return false;
}

bool MovingPlatform::MoveVExact(int moveV) {
    const int s = moveV > 0 ? 1 : -1;
    for (int i = 0; i < (moveV < 0 ? -moveV : moveV); ++i) {
        if (SolidProbe::CheckColInDir(myCollider, {0, float(s)}, bumper_layer)) {
            movementCounter.y = 0;
            return true;
        }
        transform().translate(0, float(s));
        for (Actor* a : EntitiesOnTop) a->MoveVExact(s);
    }
    return false;
}

void MovingPlatform::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    const std::string kind = deviceLook(p, def, "platform");
    movingSolid<MovingPlatform>(o, def, p, "sprites/moving_platform" + (kind == "plank" ? "" : "_" + kind) + ".json");
}

const eng::FieldTable<MovingPlatform>& MovingPlatform::fields() {
    using eng::FieldType;
    static const eng::FieldTable<MovingPlatform> table{{{"Speed", &MovingPlatform::Speed}, {"bumper_layer", FieldType::Mask, "Bumper", "the ends of its path"},
        {"entities_layer", FieldType::Mask, "Default, Solid, Entities", "what it carries and pushes"}},
        {&eng::kit::boxFields, &platformLookFields}};
    return table;
}
