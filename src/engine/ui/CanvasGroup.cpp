/*
 * Walks from an object up through its parents, multiplying alpha and combining both flags of each
 * enabled group, until it passes the root or meets a group that ignores its parents. A disabled
 * group adds nothing, and its ignoreParentGroups does not stop the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace eng {

CanvasGroup::Effective CanvasGroup::of(const GameObject& object) {
    Effective e;
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        // Remembered answers: most objects have no group, nearly all others one.
        const CanvasGroup* only = o->getComponent<CanvasGroup>();
        // In this loop, continue still moves on to the parent.
        if (!only) continue;
        if (!o->hasSeveral<CanvasGroup>()) {
            if (!only->enabled()) continue;
            e.alpha *= only->alpha;
            e.interactable = e.interactable && only->interactable;
            e.blocksRaycasts = e.blocksRaycasts && only->blocksRaycasts;
            if (only->ignoreParentGroups) return e;
            continue;
        }
        for (const auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            // This also cuts off groups listed later on the same object.
            if (g->ignoreParentGroups) return e;
        }
    }
    return e;
}

}  // namespace eng
