#pragma once
// Carries its fireballs round its own centre, counter-clockwise for a positive
// rotationDir; each fireball keeps its own orientation while it circles.
#include <vector>

#include "engine/Component.h"

namespace eng {
class GameObject;
}

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class FireWheel : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    int rotationDir = 1;
    std::vector<eng::GameObject*> fireballs;
    float rotationSpeed = 90;

    void onUpdate() override;
};
