#pragma once
// A platform travelling at a constant speed between bumpers, carrying whoever
// stands on it; its sprite pops to 120 % when it turns around.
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

class MovingPlatform : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<MovingPlatform>& fields();
    eng::Vec2 speed;
    eng::Vec2 movementCounter;
    eng::Transform* spriteHolder = nullptr;
    eng::Vec2 spriteScale{1, 1};
    uint32_t bumperLayer = 0;
    uint32_t entitiesLayer = 0;
    eng::Collider* myCollider = nullptr;
    std::vector<Actor*> entitiesOnTop;

    void onCreate() override;
    void onAfterUpdate() override;

    bool moveHPlatform(float moveH);
    bool moveVPlatform(float moveV);
    bool moveHExact(int moveH);
    bool moveVExact(int moveV);
};
