#pragma once
// Carries its fireballs round its own centre, counter-clockwise for a positive
// rotationDir; each fireball keeps its own orientation while it circles.
#include <vector>

#include "engine/Component.h"

namespace eng {
class GameObject;
}

class FireWheel : public eng::Component {
public:
    int rotationDir = 1;
    std::vector<eng::GameObject*> fireballs;
    float rotationSpeed = 90;

    void onUpdate() override;
};
