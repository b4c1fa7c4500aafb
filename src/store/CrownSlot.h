#pragma once
// One crown on the crown board: locked (not found yet), ready to claim, or claimed.
#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class Animator;
class GameObject;
class Image;
}  // namespace eng

class CrownSlot : public eng::Component {
public:
    eng::GameObject *label = nullptr, *labelDisabled = nullptr, *labelClaimed = nullptr;
    eng::Image* renCrown = nullptr;
    eng::Sprite spriteCrownActive, spriteCrownUnactive;
    int idx = 0;
    int state = 0;

    void setCrownState(int state);
    void collectCrown();
};
