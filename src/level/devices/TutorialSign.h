#pragma once
// A sign that stops the game once and shows its explanation window until the
// player taps.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}  // namespace eng

class TutorialSign : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<TutorialSign>& fields();
    eng::GameObject* windowToShow = nullptr;
    int showed = 0;

    void stopTime();

    void onTriggerEnter(eng::Collider& other) override;
};
