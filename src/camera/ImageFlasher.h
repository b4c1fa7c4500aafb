#pragma once
// Flashes a UI image white for a moment (the material's "_FlashAmount").
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

class ImageFlasher : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<ImageFlasher>& fields();
    float timeToFlashFor = 0.2f;
    eng::GameObject* image = nullptr;  // the object whose image flashes

    void flashMe();
    void onCreate() override;

private:
    eng::Routine flash();
    eng::RoutineId m_flash = 0;
};
