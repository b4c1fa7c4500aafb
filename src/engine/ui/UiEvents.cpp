/*
 * Turns the pointer's press, hold and release into button clicks and slider drags. A press takes
 * the graphic under the pointer and looks up from it for a button and a slider, which two
 * file-wide pointers remember until the release. Neither pointer owns its element, so one that
 * goes away in between has to be passed to forget.
 */
#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRaycast.h"

namespace eng {
namespace {
Button* g_pressed = nullptr;
Slider* g_dragged = nullptr;

void dragTo(Slider& s, Vec2 p) {
    const auto* rt = s.gameObject().getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->screenRect();
    // The width check avoids a division by zero. From 100 to 300, a pointer at 150 gives 0.25, and
    // one at 350 is held at 1.
    if (r.maxX > r.minX) s.setNormalizedValue(std::clamp((p.x - r.minX) / (r.maxX - r.minX), 0.0f, 1.0f));
}
}  // namespace

void UiEvents::process() {
    const Vec2 p = Input::pointerPosition();
    if (Input::pointerDown()) {
        if (Graphic* g = UiRaycast::hit(p)) {
            Button* b = g->gameObject().getComponentInParent<Button>();
            if (b && b->isInteractable()) {
                g_pressed = b;
                b->setPressed(true);
            } else if (b) {
                b->tapWhileOff();
            }
            Slider* s = g->gameObject().getComponentInParent<Slider>();
            if (s && s->isInteractable()) {
                g_dragged = s;
                dragTo(*s, p);
            }
        }
    } else if (g_dragged && Input::pointerHeld()) {
        dragTo(*g_dragged, p);
    }
    // Tested apart from the press, so that a press and release within one frame still click. The
    // second half lets go when the release itself was not seen.
    if (Input::pointerUp() || (!Input::pointerHeld() && !Input::pointerDown())) {
        if (Button* b = g_pressed) {
            // Cleared before the calls below, so that code run by click() already finds no pressed
            // button.
            g_pressed = nullptr;
            b->setPressed(false);
            // A click needs the release over the same button.
            Graphic* g = UiRaycast::hit(p);
            if (g && g->gameObject().getComponentInParent<Button>() == b) b->click();
        }
        g_dragged = nullptr;
    }
}

void UiEvents::reset() {
    g_pressed = nullptr;
    g_dragged = nullptr;
}

Button* UiEvents::pressedButton() { return g_pressed; }

void UiEvents::forget(const void* element) {
    if (g_pressed == element) g_pressed = nullptr;
    if (g_dragged == element) g_dragged = nullptr;
}

}  // namespace eng
