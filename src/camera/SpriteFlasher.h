#pragma once
// Flashes a sprite white for a moment (the material's "_FlashAmount").
#include "engine/Component.h"

namespace eng {
class GameObject;
}

class SpriteFlasher : public eng::Component {
public:
    static inline float timeToFlashFor = 0.2f;  // shared by every sprite flasher
    eng::GameObject* spriteRenderer = nullptr;   // the object whose sprite flashes

    void flashMe();
    void onCreate() override;

private:
    eng::Routine flash();
    eng::RoutineId m_flash = 0;
};
