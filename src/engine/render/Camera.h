#pragma once
// An orthographic camera in world pixels. Its orthographic size is half the
// view's height (75 gives a 150-pixel-high view); the width follows the screen's
// aspect. The view is drawn into a target of that many pixels and scaled to the
// window with nearest filtering. Cameras draw in depth order, lowest first.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Camera : public Copyable<Camera> {
public:
    float orthographicSize = 75;
    Color backgroundColor{0.35f, 0.62f, 0.85f, 1};
    bool clearBackground = true;
    int depth = 0;
    uint32_t cullingMask = 0xffffffffu;  // object layers drawn
    Rect viewport{0, 0, 1, 1};           // fraction of the screen, origin bottom-left

    // The main camera: the first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    // View size in world pixels for a screen (pixels) of this aspect.
    Vec2 viewSize(Vec2 screenSize) const;
    Rect worldView(Vec2 screenSize) const;
    // Screen pixels have their origin at the bottom-left, as touches do.
    Vec2 screenToWorld(Vec2 screen, Vec2 screenSize) const;
    Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace eng
