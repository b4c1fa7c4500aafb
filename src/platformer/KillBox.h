#pragma once
// A plain trigger that kills the bunny on contact: the movement gym's pit.
// Levels use the hazards' kill zones; this one needs nothing but a box.
#include "engine/Component.h"

namespace eng {
class Collider;
}

class KillBox : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
};
