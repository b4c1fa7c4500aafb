#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace eng {

CanvasGroup::Effective CanvasGroup::of(const GameObject& object) {
    Effective e;
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (!o->getComponent<CanvasGroup>()) continue;  // most objects have none: a remembered answer
        for (const auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            if (g->ignoreParentGroups) return e;
        }
    }
    return e;
}

}  // namespace eng
