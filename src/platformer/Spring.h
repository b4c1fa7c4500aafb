#pragma once
// Throws a falling bunny up (and on in its run direction).
#include "engine/Component.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class Spring : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    eng::GameObject* animator = nullptr;  // the object whose animation plays "SpringHit"
    float multiplier = 1;

    void onCreate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    bool playerCanUse = true;
};
