#pragma once
// The trigger at the walking boss's arena: the bunny's first entry sets the boss
// walking and shows its life bar; later entries do nothing.
#include <functional>

#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}

class BossArenaTrigger : public eng::Copyable<BossArenaTrigger> {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    bool triggered = false;
    std::function<void()> showLifeBar;  // set by the castle that holds the arena

    void onTriggerEnter(eng::Collider& other) override;
};
