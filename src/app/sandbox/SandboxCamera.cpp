/*
 * Once the frame's updates are done, eases the camera's x toward the target and rounds it to a
 * whole pixel; y stays at half the view's height.
 */
#include "app/sandbox/SandboxCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/MapData.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace app {

void SandboxCamera::onAfterUpdate() {
    eng::GameObject* t = eng::World::current().find(target);
    auto* cam = gameObject().getComponent<eng::Camera>();
    if (!t || !cam || !eng::MapData::Instance) return;
    const eng::Vec2 mapSize = eng::MapData::Instance->map().sizePixels();
    const float halfH = cam->orthographicSize, halfW = halfH * 16.0f / 9.0f;
    eng::Vec3 p = transform().position();
    // The share of the gap closed this frame, below 1 however long the frame is: smoothing 6 over
    // 0.1 s gives about 0.45.
    const float k = 1 - std::exp(-smoothing * eng::Time::deltaTime());
    float x = p.x + (t->transform().position().x - p.x) * k;
    // On a map narrower than the view the max keeps the upper bound from falling under the lower
    // one, which clamp does not allow.
    x = std::clamp(x, halfW, std::max(halfW, mapSize.x - halfW));
    transform().setPosition({std::round(x), halfH, 0});
}

}  // namespace app
