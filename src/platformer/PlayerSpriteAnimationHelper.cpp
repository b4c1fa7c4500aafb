/*
 * Swaps the animated frame for the matching one of the chosen skin. Each after-update reads the
 * animator's frame into CurrentSprite, searches the sheet at CurrentSheetIndex for a frame with
 * the same pose name, and puts the first match on the renderer. The holder is fetched in onStart
 * because PlayerSpritesHolder sets its Instance only in onCreate.
 */
#include "platformer/PlayerSpriteAnimationHelper.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "platformer/PlayerSpritesHolder.h"

PlayerSpriteAnimationHelper* PlayerSpriteAnimationHelper::Instance = nullptr;

void PlayerSpriteAnimationHelper::onCreate() {
    Instance = this;
    spriteRenderer = gameObject().getComponent<eng::SpriteRenderer>();
    animator = gameObject().getComponent<eng::Animator>();
}

void PlayerSpriteAnimationHelper::onStart() { holder = PlayerSpritesHolder::Instance; }

void PlayerSpriteAnimationHelper::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PlayerSpriteAnimationHelper::onAfterUpdate() {
    if (!spriteRenderer) return;
    if (animator) CurrentSprite = animator->currentSprite();
    // An empty renderer gets the animation's frame first, so something can show even when a return
    // below ends the search.
    if (!spriteRenderer->sprite.valid()) spriteRenderer->sprite = CurrentSprite;
    if (_lastSpriteId == CurrentSprite.id()) return;
    if (!holder || CurrentSheetIndex < 0 || size_t(CurrentSheetIndex) >= holder->SheetVariants.size()) return;
    const std::string& pose = SpriteSheetVariant::nameOf(CurrentSprite);
    // Unnamed frames must stop here: two empty names would compare equal and pick an unrelated
    // frame.
    if (pose.empty()) return;
    for (const eng::Sprite& s : holder->SheetVariants[size_t(CurrentSheetIndex)].Sprites) {
        if (SpriteSheetVariant::nameOf(s) == pose) {
            spriteRenderer->sprite = s;
            _lastSpriteId = s.id();
            return;
        }
    }
    // A skin without this pose keeps the default skin's frame.
}
