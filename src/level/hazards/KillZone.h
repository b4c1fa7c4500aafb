#pragma once
// A plain area that kills the bunny: pits under the level, lava, a chaser's body.
#include "engine/Component.h"

namespace eng {
class Collider;
}

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class KillZone : public eng::Copyable<KillZone> {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    void onTriggerEnter(eng::Collider& other) override;
};
