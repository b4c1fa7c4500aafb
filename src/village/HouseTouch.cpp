/*
 * Turns a tap on a house's picture or claim icon into a claim: onUpdate() checks the house, the
 * pointer and the title screen first, and only then converts the pointer to world space for hits()
 * and calls claimDiamonds().
 */
#include "village/HouseTouch.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "village/HouseSite.h"
#include "village/VillageHooks.h"

namespace {
bool on(const eng::GameObject* o, eng::Vec2 p) {
    // An absent, inactive or invisible object takes no tap, so a hidden claim icon leaves just the
    // picture to hit.
    if (!o || !o->activeInHierarchy()) return false;
    const auto* r = o->getComponent<eng::SpriteRenderer>();
    if (!r || !r->visible()) return false;
    const eng::Rect b = r->bounds();
    return p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY;
}
}  // namespace

void HouseTouch::onCreate() {
    if (!house) house = gameObject().getComponentInParent<HouseSite>();
}

bool HouseTouch::hits(eng::Vec2 world) const { return on(&gameObject(), world) || on(claimIcon, world); }

void HouseTouch::onUpdate() {
    if (!house || !house->canCollect || !eng::Input::pointerDown() || eng::Input::isPointerOverUI()) return;
    if (VillageHooks::TitleUp && VillageHooks::TitleUp()) return;
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    if (hits(cam->screenToWorld(eng::Input::pointerPosition(), eng::Canvas::screenSize()))) house->claimDiamonds();
}
