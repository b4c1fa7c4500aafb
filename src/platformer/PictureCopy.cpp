#include "platformer/PictureCopy.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void PictureCopy::onAfterUpdate() {
    auto* own = gameObject().getComponent<eng::SpriteRenderer>();
    if (!source || !own) return;
    own->sprite = source->sprite;
    own->color = source->color;
    own->flipX = source->flipX;
    own->flipY = source->flipY;
    own->flashAmount = source->flashAmount;
}
