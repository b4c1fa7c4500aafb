#include "village/WorldFollower.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void WorldFollower::keepOnScreen(eng::RectTransform& piece) { m_kept.push_back({&piece, piece.anchoredPosition().x}); }

void WorldFollower::onAfterUpdate() {
    auto* rt = gameObject().getComponent<eng::RectTransform>();
    const eng::Camera* cam = eng::Camera::main();
    if (!rt || !anchor || !cam) return;
    const eng::Vec3 a = anchor->position();
    const eng::Vec2 size = eng::Canvas::screenSize();
    const eng::Vec2 screen = cam->worldToScreen({a.x + offset.x, a.y + offset.y}, size);
    const eng::Canvas* c = rt->canvas();
    const float s = c ? c->scale() : 1.0f;
    rt->setAnchoredPosition({screen.x / s, screen.y / s});
    for (const Kept& k : m_kept) {
        const eng::Vec2 at = k.piece->anchoredPosition();
        k.piece->setAnchoredPosition({k.x, at.y});
        const eng::Rect r = k.piece->screenRect();
        // While its point is on screen the piece lies wholly on it; as the point
        // leaves, the piece slides off with it, gone when the point is half the
        // piece's width past the edge, and from there it simply follows.
        // (A piece wider than the screen stays as laid out.)
        const float w = r.size().x, half = w / 2, mid = r.center().x, natural = r.minX;
        const float lo = edgeMargin * s, hi = size.x - lo - w;
        float left = natural;
        if (hi >= lo) {
            if (mid >= 0 && mid <= size.x) left = std::clamp(natural, lo, hi);
            else if (mid < 0 && mid > -half) left = lo + mid / half * (w + lo);
            else if (mid > size.x && mid < size.x + half) left = hi + (mid - size.x) / half * (size.x - hi);
        }
        const float dx = left - natural;
        if (dx != 0) k.piece->setAnchoredPosition({k.x + dx / s, at.y});
    }
}
