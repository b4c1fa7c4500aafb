#pragma once
// A slowly turning background that also starts the menu battle music.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

class BackgroundRotation : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<BackgroundRotation>& fields();
    float speed = 0;
    void onStart() override;
    void onUpdate() override;
};
