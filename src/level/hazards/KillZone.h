#pragma once
// A plain area that kills the bunny: pits under the level, lava, a chaser's body.
#include "engine/Component.h"

namespace eng {
class Collider;
}

class KillZone : public eng::Copyable<KillZone> {
public:
    void onTriggerEnter(eng::Collider& other) override;
};
