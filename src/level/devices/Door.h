#pragma once
// A door at the end of a way through: reaching it only reports the next level.
#include "engine/Component.h"

namespace eng {
class Collider;
}

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class Door : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    bool Pickable = true;

    void onTriggerEnter(eng::Collider& other) override { reach(other); }
    void onTriggerStay(eng::Collider& other) override { reach(other); }

private:
    void reach(eng::Collider& other);
};
