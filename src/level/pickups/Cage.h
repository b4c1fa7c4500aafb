#pragma once
// A chick's cage the bunny breaks by landing on it: the chick is counted in the
// HUD, the bunny bounces and the game stops for a moment.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"
#include "engine/Routine.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

class Cage : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    eng::Animator* animator = nullptr;
    bool cageBroken = false;

    void stopTime();
    void startTime();

    void onCreate() override;
    void onDestroy() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine hitStop();
};
