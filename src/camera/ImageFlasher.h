#pragma once
// Flashes a UI image white for a moment (the material's "_FlashAmount").
#include "engine/Component.h"

namespace eng {
class GameObject;
}

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class ImageFlasher : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    float timeToFlashFor = 0.2f;
    eng::GameObject* image = nullptr;  // the object whose image flashes

    void FlashMe();
    void onCreate() override;

private:
    eng::Routine flash();
    eng::RoutineId m_flash = 0;
};
