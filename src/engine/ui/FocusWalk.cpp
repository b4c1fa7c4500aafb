/*
 * Picks the next button for an arrow press by scoring each usable candidate's screen centre
 * against the starting one, in a single pass that keeps the lowest score.
 */
#include "engine/ui/FocusWalk.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool focusable(const Button* b) { return b && b->gameObject().activeInHierarchy() && b->isInteractable(); }

Button* focusToward(const std::vector<Button*>& buttons, const Button* from, Vec2 dir,
                    const std::function<bool(const Button*)>& usable) {
    const auto* fromRect = from ? from->gameObject().getComponent<RectTransform>() : nullptr;
    if (!fromRect) return nullptr;
    const Vec2 c0 = fromRect->screenRect().center();
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        if (!b || b == from || !(usable ? usable(b) : focusable(b))) continue;
        const auto* rt = b->gameObject().getComponent<RectTransform>();
        if (!rt) continue;
        const Vec2 d = rt->screenRect().center() - c0;
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1) continue;  // not that way
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Sideways offset counts double: with dir (1, 0), a button at offset (100, 0) scores 100
        // and beats one at (60, 30), which scores 60 + 2 * 30 = 120. On a tie the earlier one in
        // the list stays.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

}  // namespace eng
