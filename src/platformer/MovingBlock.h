#pragma once
// A solid block travelling at a constant speed that turns around at bumpers. It
// carries the actors standing on it and pushes those beside it in its direction
// of travel (and those below when it goes down), pixel by pixel, so they obey
// their own collision rules; one that cannot follow is left behind.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
class Transform;
}  // namespace eng
class Actor;

class MovingBlock : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<MovingBlock>& fields();
    eng::Vec2 speed;
    eng::Vec2 movementCounter;
    eng::Transform* spriteHolder = nullptr;
    eng::Vec2 spriteScale{1, 1};
    uint32_t bumperLayer = 0;
    uint32_t entitiesLayer = 0;
    eng::Collider* myCollider = nullptr;
    std::vector<Actor*> entitiesOnTop, entitiesOnBot, entitiesOnRight, entitiesOnLeft;

    void onCreate() override;
    void onAfterUpdate() override;

    bool moveHPlatform(float moveH);
    bool moveVPlatform(float moveV);
    bool moveHExact(int moveH);
    bool moveVExact(int moveV);
};
