#pragma once
// A block with gravity that the bunny shoves along the ground one pixel per push.
// It has no horizontal speed of its own: only a pusher's moveHExact moves it sideways.
#include "engine/PrefabBuild.h"
#include "platformer/Actor.h"

class PushBlock : public Actor {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<PushBlock>& fields();
    float gravity = 900;   // px/s^2
    float maxFall = -240;  // px/s

    void onUpdate() override;
    void onAfterUpdate() override;
};
