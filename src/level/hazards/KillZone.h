#pragma once
// A plain area that kills the bunny: pits under the level, lava, a chaser's body.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}

class KillZone : public eng::Copyable<KillZone> {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<KillZone>& fields();
    void onTriggerEnter(eng::Collider& other) override;
};
