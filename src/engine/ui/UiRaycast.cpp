#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Walks a canvas in drawing order; the last graphic under the point is on top.
void visit(GameObject& o, Vec2 parentSize, const UiXform& parentX, bool blocks, Vec2 p, Graphic*& hit) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) {
            // A group that ignores its parents starts again from true, but its own blocksRaycasts
            // still counts.
            blocks = (g->ignoreParentGroups ? true : blocks) && g->blocksRaycasts;
        }
    Vec2 size = parentSize;
    UiXform x = parentX;
    // An object with a canvas is not placed again: hit() already passes the root's size and
    // transform.
    if (auto* rt = o.getComponent<RectTransform>(); rt && !o.getComponent<Canvas>()) {
        Rect local;
        rt->place(parentSize, parentX, local, x);
        size = local.size();
        if (blocks) {
            const Rect screen = Rect::fromCorners(x.apply({0, 0}), x.apply(size));
            if (screen.contains(p))
                for (const auto& c : o.components())
                    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) hit = g;
        }
    }
    for (Transform* child : o.transform().children()) visit(child->gameObject(), size, x, blocks, p, hit);
}

}  // namespace

Graphic* UiRaycast::hit(Vec2 screen) {
    static std::vector<Canvas*> order;
    order.assign(Canvas::all().begin(), Canvas::all().end());
    // Highest order first, equal orders as made. Sorted in place (a handful of canvases):
    // std::stable_sort would take a buffer from the heap at every tap.
    for (size_t i = 1; i < order.size(); ++i)
        for (size_t j = i; j > 0 && order[j - 1]->sortingOrder < order[j]->sortingOrder; --j) std::swap(order[j - 1], order[j]);
    for (Canvas* c : order) {
        if (!c->isActiveAndEnabled()) continue;
        // A canvas nested in another is drawn by its parent's walk.
        if (c->transform().parent() && c->transform().parent()->gameObject().getComponentInParent<Canvas>()) continue;
        Graphic* found = nullptr;
        visit(c->gameObject(), c->size(), c->rootXform(), true, screen, found);
        if (found) return found;
    }
    return nullptr;
}

void UiRaycast::install() {
    Input::setUiProbe([](Vec2 p) { return UiRaycast::isOverUi(p); });
}

}  // namespace eng
