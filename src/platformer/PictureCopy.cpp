/*
 * Mirrors the source's sprite, colour, flips and flash onto its own renderer each frame, and does
 * nothing while either renderer is missing.
 */
#include "platformer/PictureCopy.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void PictureCopy::onCreate() { m_own = gameObject().getComponent<eng::SpriteRenderer>(); }

void PictureCopy::onAfterUpdate() {
    if (!source || !m_own) return;
    m_own->sprite = source->sprite;
    m_own->color = source->color;
    m_own->flipX = source->flipX;
    m_own->flipY = source->flipY;
    m_own->flashAmount = source->flashAmount;
}
