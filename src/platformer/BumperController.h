#pragma once
// Knocks the bunny away from its centre, harder the farther off-centre the hit,
// and sends its run that way.
#include "engine/Component.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class BumperController : public eng::Component {
public:
    eng::GameObject* animator = nullptr;  // plays "Bumper_hit"

    void onCreate() override;
    void onTriggerEnter(eng::Collider& other) override;
};
