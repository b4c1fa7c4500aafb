#pragma once
// Ticks by a repeating scheduled call and stops itself after `ticksWanted` ticks.
#include "engine/Component.h"

namespace app {

class SandboxClock : public eng::Copyable<SandboxClock> {
public:
    float period = 1;
    int ticksWanted = 3;
    int ticks = 0;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void tick();
    int m_report = 0;
};

}  // namespace app
