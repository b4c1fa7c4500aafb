#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"

namespace eng {
namespace {
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

void Camera::onCreate() { cameras().push_back(this); }
void Camera::onDestroy() { std::erase(cameras(), this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Vec2 Camera::viewSize(Vec2 screen) const {
    const float h = std::max(1.0f, std::round(orthographicSize * 2));
    const float sw = screen.x * viewport.size().x, sh = screen.y * viewport.size().y;
    const float aspect = sh > 0 ? sw / sh : 16.0f / 9.0f;
    return {std::max(1.0f, std::round(h * aspect)), h};
}

Rect Camera::worldView(Vec2 screen) const {
    const Vec2 size = viewSize(screen);
    const Vec2 c = transform().position().xy();
    // Whole-pixel view corners keep every sprite on the same pixel grid.
    const float minX = std::round(c.x - size.x * 0.5f), minY = std::round(c.y - size.y * 0.5f);
    return {minX, minY, minX + size.x, minY + size.y};
}

Vec2 Camera::screenToWorld(Vec2 s, Vec2 screen) const {
    const Rect v = worldView(screen);
    const float vx = viewport.minX * screen.x, vy = viewport.minY * screen.y;
    const float vw = viewport.size().x * screen.x, vh = viewport.size().y * screen.y;
    return {v.minX + (s.x - vx) / vw * (v.maxX - v.minX), v.minY + (s.y - vy) / vh * (v.maxY - v.minY)};
}

Vec2 Camera::worldToScreen(Vec2 w, Vec2 screen) const {
    const Rect v = worldView(screen);
    const float vx = viewport.minX * screen.x, vy = viewport.minY * screen.y;
    const float vw = viewport.size().x * screen.x, vh = viewport.size().y * screen.y;
    return {vx + (w.x - v.minX) / (v.maxX - v.minX) * vw, vy + (w.y - v.minY) / (v.maxY - v.minY) * vh};
}

}  // namespace eng
