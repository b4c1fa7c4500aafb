/*
 * Places the frame over the button that `source` names, once a frame after the updates, and hides
 * it when there is no button, no canvas or the button cannot be pressed.
 */
#include "menu/FocusMarker.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void FocusMarker::show(bool on) {
    // Switches the children only on a change. m_showing starts false, so a first show(false)
    // leaves them as they are.
    if (on == m_showing) return;
    m_showing = on;
    for (eng::Transform* c : transform().children()) c->gameObject().setActive(on);
}

void FocusMarker::onAfterUpdate() {
    eng::Button* b = source ? source() : nullptr;
    auto* rt = gameObject().getComponent<eng::RectTransform>();
    const auto* target = b ? b->gameObject().getComponent<eng::RectTransform>() : nullptr;
    const eng::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!rt || !target || !canvas || !b->isInteractable()) {
        show(false);
        return;
    }
    const float scale = canvas->scale();
    const eng::Rect r = target->screenRect();
    rt->setAnchoredPosition(r.center() * (1 / scale));
    // Screen pixels become canvas units: a 300 by 120 button at scale 1.5 is 200 by 80, and the
    // margins make the frame 220 by 100.
    rt->sizeDelta = r.size() * (1 / scale) + eng::Vec2{2 * kMargin, 2 * kMargin};
    show(true);
}
