#pragma once
// Glides a carried pick-up back and forth between two points given relative to
// the holder; stops for good once the pick-up is collected.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Transform;
}

class CollectibleMovement : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<CollectibleMovement>& fields();
    eng::Vec3 endPoint1;
    eng::Vec3 endPoint2;
    bool moving = true;
    bool to1stEndPoint = true;
    float speed = 20;
    eng::Transform* sprite = nullptr;

    void onUpdate() override;
};
