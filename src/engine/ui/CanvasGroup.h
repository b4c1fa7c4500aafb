#pragma once
// Fades and switches a whole UI subtree: alpha multiplies down the tree,
// interactable and blocksRaycasts must hold on every group above an element
// (up to a group that ignores its parents).
#include "engine/Component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Copyable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The window pattern's two looks.
    void show() { alpha = 1; interactable = true; blocksRaycasts = true; }
    void hide() { alpha = 0; interactable = false; blocksRaycasts = false; }

    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on `object` and its parents add up to.
    static Effective of(const GameObject& object);
};

}  // namespace eng
