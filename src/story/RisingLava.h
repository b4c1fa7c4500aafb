#pragma once
// The lava of the last castle (level 50): once the dialogue sets it going it rises
// towards its target, 50 units a second faster while the bunny is more than 120
// units from it, so a climber who runs far ahead cannot wait it out. It stops
// where it is when the bunny dies and goes on when the door sets it moving again;
// only a revive puts it back at the bottom, where the level placed it.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

class RisingLava : public eng::Copyable<RisingLava> {
public:
    static inline RisingLava* Instance = nullptr;
    static constexpr float kBoost = 50, kFarAhead = 120, kRumbleEvery = 2.5f;

    eng::GameObject* lavaTarget = nullptr;  // the point it rises to
    float lavaSpeed = 10;                   // units per second
    float lavaSpeedBoost = 0;
    bool lavaMoving = false;

    // The map class: a kill zone across its top, drawn as molten rock, with
    // lavaTarget (the point it rises to) and lavaSpeed.
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
    static const eng::FieldTable<RisingLava>& fields();

    // Back to where the level placed it (the revive window in level 50).
    void resetLava();
    eng::Vec3 startPosition() const { return m_start; }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    eng::Vec3 m_start{};
    float m_rumbleIn = 0;  // seconds to the lava's next rumble while it rises
    int m_reportId = -1;
};
