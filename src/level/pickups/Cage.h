#pragma once
// A chick's cage the bunny breaks by landing on it: the chick is counted in the
// HUD, the bunny bounces and the game stops for a moment.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class Cage : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    eng::Animator* animator = nullptr;
    bool cageBroken = false;

    void StopTime();
    void StartTime();

    void onCreate() override;
    void onDestroy() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine HitStop();
};
