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

    int currentSheetIndex = 0;
    // The frame the animation shows (in the default skin).
    eng::Sprite currentSprite;

    void onCreate() override;
    void onStart() override;
    void onAfterUpdate() override;
    void onDestroy() override;

private:
    uint64_t m_lastSpriteId = 0;
    eng::SpriteRenderer* m_spriteRenderer = nullptr;
    eng::Animator* m_animator = nullptr;
    PlayerSpritesHolder* m_holder = nullptr;
};
