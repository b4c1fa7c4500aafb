#pragma once
// A cannon that fires fireballs from the level's shared pool, one every
// cool-down, for as long as it exists.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"
#include "engine/Routine.h"

namespace eng {
class Animator;
}
class LevelManager;

class Cannon : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<Cannon>& fields();
    LevelManager* levelManager = nullptr;
    eng::Animator* animator = nullptr;
    int direction = 1;
    float coolDown = 2;

    // Takes the first idle fireball of the pool; none idle: this shot is skipped.
    void spawnFireball();

    void onCreate() override;
    void onStart() override;


private:
    eng::Routine shotRoutine();
};
