#pragma once
// Draws the animated bunny in the chosen skin: after the animation has set its
// frame, the frame of the same pose from the skin's sheet goes on the renderer.
#include <cstdint>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng
class PlayerSpritesHolder;

class PlayerSpriteAnimationHelper : public eng::Copyable<PlayerSpriteAnimationHelper> {
public:
    static PlayerSpriteAnimationHelper* Instance;

    int CurrentSheetIndex = 0;
    // The frame the animation shows (in the default skin).
    eng::Sprite CurrentSprite;

    void onCreate() override;
    void onStart() override;
    void onAfterUpdate() override;
    void onDestroy() override;

private:
    uint64_t _lastSpriteId = 0;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    eng::Animator* animator = nullptr;
    PlayerSpritesHolder* holder = nullptr;
};
