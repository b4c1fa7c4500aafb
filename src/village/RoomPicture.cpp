/*
 * Fits the camera to the room's picture at a whole pixel scale and surrounds the picture with
 * copies of itself. onStart() builds the copies once; fit() runs again on each update, so the view
 * follows a change of screen size.
 */
#include "village/RoomPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

int RoomPicture::scaleFor(eng::Vec2 screen) const {
    const eng::Vec2 size = sprite.valid() ? sprite.size() : eng::Vec2{1, 1};
    // A 400 by 216 picture with margins of 24 needs 352 across: a 1920 by 1080 screen gives 5 by
    // width and 5 by height, so the scale is 5 and fit() sets a half height of 108. The result is
    // at least 1, even on a tiny screen.
    const float shownW = std::max(1.0f, size.x - 2 * sideMargin);
    const int byWidth = int(std::floor(screen.x / shownW)), byHeight = int(std::floor(screen.y / size.y));
    return std::max(1, std::min(byWidth, byHeight));
}

void RoomPicture::fit() {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec2 screen = eng::Canvas::screenSize();
    if (!cam || screen.y <= 0) return;
    // Half the screen's height in art pixels: exactly this scale, no rounding.
    cam->orthographicSize = screen.y / float(2 * scaleFor(screen));
    const eng::Vec3 p = transform().position();
    cam->transform().setPosition({p.x, p.y, -10});
}

void RoomPicture::onStart() {
    auto* own = gameObject().getComponent<eng::SpriteRenderer>();
    if (!sprite.valid() && own) sprite = own->sprite;
    if (!sprite.valid() || !own) return;
    // Behind the picture, so only what lies beyond its edges shows.
    const eng::Vec2 offsets[] = {{0, wallHeight}, {0, -floorRepeat}, {-3 * period, 0}, {3 * period, 0},
                                 {-3 * period, wallHeight}, {3 * period, wallHeight}, {-3 * period, -floorRepeat},
                                 {3 * period, -floorRepeat}};
    int n = 0;
    for (eng::Vec2 o : offsets) {
        eng::GameObject& copy = eng::GameObject::create("RoomPicture_Continued" + std::to_string(n++));
        copy.transform().setParent(&transform(), false);
        copy.transform().setLocalPosition({o.x, o.y, 0});
        auto& r = copy.addComponent<eng::SpriteRenderer>(sprite);
        r.sortingLayer = own->sortingLayer;
        // Corner copies lie one order below the straight ones, so where they overlap the straight
        // ones show.
        r.sortingOrder = own->sortingOrder - 1 - (o.x != 0 && o.y != 0);
    }
    fit();
}
