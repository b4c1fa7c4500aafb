#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvents.h"

namespace eng {

void Button::onCreate() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Image>();
    // Buttons drawn from a button sheet take their three looks from its clips.
    if (targetGraphic && targetGraphic->sprite.valid()) {
        const SpriteSheet* sh = targetGraphic->sprite.sheet;
        // Without a "normal" clip the image's present sprite is kept, so the button can return to
        // it later.
        if (!normalSprite.valid()) normalSprite = sh->clip("normal") ? sh->firstOfClip("normal") : targetGraphic->sprite;
        if (!pressedSprite.valid() && sh->clip("pressed")) pressedSprite = sh->firstOfClip("pressed");
        if (!disabledSprite.valid() && sh->clip("disabled")) disabledSprite = sh->firstOfClip("disabled");
    }
}

bool Button::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::of(gameObject()).interactable;
}

void Button::click() {
    if (isInteractable() && PressSound) PressSound(true);
    if (isInteractable()) onClick.raise();
}

void Button::tapWhileOff() {
    // Only a button on show that is switched off itself answers with the dull press.
    if (PressSound && !interactable && isActiveAndEnabled() && CanvasGroup::of(gameObject()).interactable) PressSound(false);
}

void Button::onAfterUpdate() {
    if (!targetGraphic) return;
    Sprite look = normalSprite;
    // Asked only when there is a dull look to show: walking the groups above costs.
    if (disabledSprite.valid() && !isInteractable()) look = disabledSprite;
    else if (m_pressed && pressedSprite.valid()) look = pressedSprite;
    if (look.valid()) targetGraphic->sprite = look;
}

void Button::onDisable() {
    m_pressed = false;
    UiEvents::forget(this);
}

}  // namespace eng
