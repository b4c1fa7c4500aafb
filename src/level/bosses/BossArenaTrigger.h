#pragma once
// The trigger at the walking boss's arena: the bunny's first entry sets the boss
// walking and shows its life bar; later entries do nothing.
#include <functional>

#include "engine/Component.h"

namespace eng {
class Collider;
}

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class BossArenaTrigger : public eng::Copyable<BossArenaTrigger> {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    bool triggered = false;
    std::function<void()> ShowLifeBar;  // set by the castle that holds the arena

    void onTriggerEnter(eng::Collider& other) override;
};
