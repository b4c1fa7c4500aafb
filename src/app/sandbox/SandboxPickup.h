#pragma once
// A sandbox pick-up: when the runner enters it, it waits a moment (a routine)
// and then hides. Counts how many were taken.
#include "engine/Component.h"

namespace app {

class SandboxPickup : public eng::Copyable<SandboxPickup> {
public:
    float hideDelay = 0.25f;
    static int taken;

    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine hideSoon();
    bool m_hit = false;
};

}  // namespace app
