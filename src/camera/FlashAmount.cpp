/*
 * Sets the flash on the first renderer found, in a fixed order of preference; an object with none
 * of them is left unchanged.
 */
#include "camera/FlashAmount.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

void FlashAmount::set(eng::GameObject& o, float amount) {
    if (auto* r = o.getComponent<eng::SpriteRenderer>()) r->setFloat("_FlashAmount", amount);
    else if (auto* g = o.getComponent<eng::Graphic>()) g->setFloat("_FlashAmount", amount);
    else if (auto* c = o.getComponentInChildren<eng::SpriteRenderer>(true)) c->setFloat("_FlashAmount", amount);
}
