#pragma once
// The end of a level: the camera turns to the flag, three fireworks go off and
// the victory window opens 1.4 s after the bunny touched it (plus
// victoryWindowDelay, where a level's ending wants the screen a while longer).
#include "engine/Component.h"
#include "engine/PrefabBuild.h"
#include "engine/Routine.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

class FinishFlag : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<FinishFlag>& fields();
    eng::Animator* anim = nullptr;
    eng::GameObject* firework0 = nullptr;
    eng::GameObject* firework1 = nullptr;
    eng::GameObject* firework2 = nullptr;
    // More time after the third firework before the window opens (the finale's show).
    float victoryWindowDelay = 0;

    void onCreate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine finish();
};
