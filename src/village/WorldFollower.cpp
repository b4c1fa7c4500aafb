/*
 * Keeps a UI element over a world object by projecting the anchor's position plus an offset
 * through the main camera each time onAfterUpdate runs.
 */
#include "village/WorldFollower.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void WorldFollower::onAfterUpdate() {
    auto* rt = gameObject().getComponent<eng::RectTransform>();
    const eng::Camera* cam = eng::Camera::main();
    if (!rt || !anchor || !cam) return;
    const eng::Vec3 a = anchor->position();
    const eng::Vec2 screen = cam->worldToScreen({a.x + offset.x, a.y + offset.y}, eng::Canvas::screenSize());
    const eng::Canvas* c = rt->canvas();
    const float s = c ? c->scale() : 1.0f;
    // Screen pixels become canvas units: 500 at scale 2 gives 250.
    rt->setAnchoredPosition({screen.x / s, screen.y / s});
}
