/*
 * Fits this object's rectangle, after the frame's updates, round the focused button or, when
 * source gives none, round the area that spot reports. show switches the children and not the
 * object itself, so this component keeps running and can bring them back.
 */
#include "menu/FocusMarker.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void FocusMarker::show(bool on) {
    if (on == m_showing) return;
    m_showing = on;
    for (eng::Transform* c : transform().children()) c->gameObject().setActive(on);
}

void FocusMarker::onAfterUpdate() {
    eng::Button* b = source ? source() : nullptr;
    auto* rt = gameObject().getComponent<eng::RectTransform>();
    const auto* target = b ? b->gameObject().getComponent<eng::RectTransform>() : nullptr;
    const eng::Canvas* canvas = rt ? rt->canvas() : nullptr;
    eng::Rect r;
    const bool onButton = target && b->isInteractable();
    if (onButton) r = target->screenRect();
    // A button that exists but is not interactable hides the marker; spot is asked only when there
    // is no button at all.
    if (!rt || !canvas || !(onButton || (!b && spot && spot(r)))) {
        show(false);
        return;
    }
    // Last of its canvas: a window that came up since is drawn under it.
    if (transform().parent() && transform().siblingIndex() + 1 < int(transform().parent()->children().size()))
        transform().setAsLastSibling();
    const float scale = canvas->scale();
    rt->setAnchoredPosition(r.center() * (1 / scale));
    // Screen pixels become canvas units before the margin is added: at scale 2 a button of 200 by
    // 80 gives 100 by 40, and the frame is 120 by 60.
    rt->sizeDelta = r.size() * (1 / scale) + eng::Vec2{2 * kMargin, 2 * kMargin};
    show(true);
}
