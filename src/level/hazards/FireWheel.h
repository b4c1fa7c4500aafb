#pragma once
// Carries its fireballs round its own centre, counter-clockwise for a positive
// rotationDir; each fireball keeps its own orientation while it circles.
#include <vector>

#include "engine/Component.h"
#include "engine/PrefabBuild.h"

class FireWheel : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<FireWheel>& fields();
    int rotationDir = 1;
    std::vector<eng::GameObject*> fireballs;
    float rotationSpeed = 90;

    void onUpdate() override;
};
