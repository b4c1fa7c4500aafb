#pragma once
// Starts the run on a tap, as the level windows' tap-to-start panel does, for
// scenes that have no level windows (the movement gym). It waits again whenever
// the game manager asks for the tap-to-start panel after a respawn.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

class FirstTapStarter : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<FirstTapStarter>& fields();
    float startDelay = 0.1f;  // before jump input counts, so the tap itself is not a jump
    bool waiting() const { return m_waiting; }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    bool m_waiting = true;
    bool m_ownsHook = false;
};
