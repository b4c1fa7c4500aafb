#pragma once
// A door at the end of a way through: reaching it only reports the next level.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}

class Door : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    bool pickable = true;

    void onTriggerEnter(eng::Collider& other) override { reach(other); }
    void onTriggerStay(eng::Collider& other) override { reach(other); }

private:
    void reach(eng::Collider& other);
};
