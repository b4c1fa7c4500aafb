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
    eng::GameObject *label = nullptr, *label_disabled = nullptr, *label_claimed = nullptr;
    eng::Image* ren_crown = nullptr;
    eng::Sprite sprite_crown_active, sprite_crown_unactive;
    int idx = 0;
    int state = 0;

    void SetCrownState(int state);
    void CollectCrown();
};
