#include "menu/FocusMarker.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void FocusMarker::onAfterUpdate() {
    eng::Button* b = source ? source() : nullptr;
    auto* img = gameObject().getComponent<eng::Image>();
    auto* rt = gameObject().getComponent<eng::RectTransform>();
    const auto* target = b ? b->gameObject().getComponent<eng::RectTransform>() : nullptr;
    const eng::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!img || !rt || !target || !canvas || !b->isInteractable()) {
        if (img) img->enabled() ? img->setEnabled(false) : void();
        return;
    }
    const float scale = canvas->scale();
    const eng::Rect r = target->screenRect();
    rt->setAnchoredPosition(r.center() * (1 / scale));
    rt->sizeDelta = r.size() * (1 / scale) + eng::Vec2{20, 20};
    if (!img->enabled()) img->setEnabled(true);
}
