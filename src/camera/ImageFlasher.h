#pragma once
// Flashes a UI image white for a moment (the material's "_FlashAmount").
#include "engine/Component.h"

namespace eng {
class GameObject;
}

class ImageFlasher : public eng::Component {
public:
    float timeToFlashFor = 0.2f;
    eng::GameObject* image = nullptr;  // the object whose image flashes

    void FlashMe();
    void onCreate() override;

private:
    eng::Routine flash();
    eng::RoutineId m_flash = 0;
};
