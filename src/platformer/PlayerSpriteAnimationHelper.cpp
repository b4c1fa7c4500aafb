/*
 * Swaps the animation's frame for the frame of the same pose in the chosen skin. onCreate and
 * onStart gather the renderer, animator and holder; onAfterUpdate then matches frames by pose
 * name, within the sheet that currentSheetIndex selects.
 */
#include "platformer/PlayerSpriteAnimationHelper.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "platformer/PlayerSpritesHolder.h"

PlayerSpriteAnimationHelper* PlayerSpriteAnimationHelper::Instance = nullptr;

void PlayerSpriteAnimationHelper::onCreate() {
    Instance = this;
    m_spriteRenderer = gameObject().getComponent<eng::SpriteRenderer>();
    m_animator = gameObject().getComponent<eng::Animator>();
}

void PlayerSpriteAnimationHelper::onStart() { m_holder = PlayerSpritesHolder::Instance; }

void PlayerSpriteAnimationHelper::onDestroy() {
    // A newer helper may have taken over Instance, and it must stay registered when an older one
    // goes.
    if (Instance == this) Instance = nullptr;
}

void PlayerSpriteAnimationHelper::onAfterUpdate() {
    if (!m_spriteRenderer) return;
    if (m_animator) currentSprite = m_animator->currentSprite();
    if (!m_spriteRenderer->sprite.valid()) m_spriteRenderer->sprite = currentSprite;
    // The id kept is that of the skin's frame, so the search is skipped only while the animation's
    // own frame has that same id.
    if (m_lastSpriteId == currentSprite.id()) return;
    if (!m_holder || currentSheetIndex < 0 || size_t(currentSheetIndex) >= m_holder->sheetVariants.size()) return;
    const std::string& pose = SpriteSheetVariant::nameOf(currentSprite);
    if (pose.empty()) return;
    for (const eng::Sprite& s : m_holder->sheetVariants[size_t(currentSheetIndex)].sprites) {
        if (SpriteSheetVariant::nameOf(s) == pose) {
            m_spriteRenderer->sprite = s;
            m_lastSpriteId = s.id();
            return;
        }
    }
    // A skin without this pose keeps the default skin's frame.
}
