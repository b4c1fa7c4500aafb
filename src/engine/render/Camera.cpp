/*
 * Maps between world units and screen pixels, with the picture drawn at a whole-number scale.
 * viewSize gives the view in art pixels, pixelScale the screen pixels for each, and pixelView the
 * render target and its place on screen. Both point conversions go through pixelView, so they
 * follow its rounding and drawOffset.
 */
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

// The first active camera with the tag wins, else the first active one in creation order, else
// null.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

// With orthographicSize 90 and a full 1920 x 1080 viewport this gives 320 x 180, and pixelScale
// then gives 6.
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

int Camera::pixelScale(Vec2 screen) const {
    const float vh = screen.y * viewport.size().y;
    return std::max(1, int(std::lround(vh / viewSize(screen).y)));
}

PixelView Camera::pixelView(Vec2 screen) const {
    PixelView pv;
    pv.scale = pixelScale(screen);
    const float k = float(pv.scale);
    const float vx = viewport.minX * screen.x, vw = viewport.size().x * screen.x;
    const float vh = viewport.size().y * screen.y, vy = (1 - viewport.maxY) * screen.y;
    pv.viewport = {vx, vy, vx + vw, vy + vh};
    const float shownW = vw / k, shownH = vh / k;
    // A fixed size whatever the remainder, so the target is made once.
    pv.targetW = int(std::ceil(shownW)) + 1;
    // At scale 6, 1000 screen rows show 166.67 art pixels, so targetH is 168. The extra row covers
    // what snapping the top edge outwards shifts away.
    pv.targetH = int(std::ceil(shownH)) + 1;
    const Vec2 c = transform().position().xy() + drawOffset;
    const float left = c.x - shownW * 0.5f, top = c.y + shownH * 0.5f;
    // With left = 10.4 and scale 6, x0 is 10 and the picture moves by round(-2.4) = -2 screen
    // pixels.
    const float x0 = std::floor(left), y1 = std::ceil(top);
    pv.world = {x0, y1 - float(pv.targetH), x0 + float(pv.targetW), y1};
    // Whole screen pixels: the remainder moves the picture in steps of 1/scale art pixel.
    pv.screenX = vx + std::round((x0 - left) * k);
    pv.screenY = vy + std::round((top - y1) * k);
    return pv;
}

Vec2 Camera::screenToWorld(Vec2 s, Vec2 screen) const {
    const PixelView pv = pixelView(screen);
    const float k = float(pv.scale);
    const float sy = screen.y - s.y;  // to the picture's top-left origin
    return {pv.world.minX + (s.x - pv.screenX) / k, pv.world.maxY - (sy - pv.screenY) / k};
}

Vec2 Camera::worldToScreen(Vec2 w, Vec2 screen) const {
    const PixelView pv = pixelView(screen);
    const float k = float(pv.scale);
    return {pv.screenX + (w.x - pv.world.minX) * k, screen.y - (pv.screenY + (pv.world.maxY - w.y) * k)};
}

}  // namespace eng
