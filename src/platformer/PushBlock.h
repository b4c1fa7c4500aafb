#pragma once
// A block with gravity that the bunny shoves along the ground one pixel per push.
// It has no horizontal speed of its own: only a pusher's MoveHExact moves it sideways.
#include "platformer/Actor.h"

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class PushBlock : public Actor {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    float Gravity = 900;   // px/s^2
    float MaxFall = -240;  // px/s

    void onUpdate() override;
    void onAfterUpdate() override;
};
