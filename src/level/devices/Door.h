#pragma once
// A door at the end of a way through: reaching it only reports the next level.
#include "engine/Component.h"

namespace eng {
class Collider;
}

class Door : public eng::Component {
public:
    bool Pickable = true;

    void onTriggerEnter(eng::Collider& other) override { reach(other); }
    void onTriggerStay(eng::Collider& other) override { reach(other); }

private:
    void reach(eng::Collider& other);
};
