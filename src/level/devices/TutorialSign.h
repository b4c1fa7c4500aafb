#pragma once
// A sign that stops the game once and shows its explanation window until the
// player taps.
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

class TutorialSign : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    eng::GameObject* windowToShow = nullptr;
    int showed = 0;

    void StopTime();

    void onTriggerEnter(eng::Collider& other) override;
};
