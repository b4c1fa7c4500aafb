#pragma once
// An orthographic camera in world pixels. Its orthographic size is half the
// view's height (75 gives a 150-pixel-high view); the width follows the screen's
// aspect. On screen every art pixel is the same whole number of screen pixels:
// the scale is the one that brings the view's height closest to the screen's,
// and the target covers the whole viewport (a few rows more or less than the
// view). The target lands on the screen shifted by the camera's sub-pixel
// remainder, so a slow scroll moves the picture by screen pixels, not by art
// pixels. Cameras draw in depth order, lowest first.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

// Where a camera's art-pixel target lies in the world and on the screen.
struct PixelView {
    int scale = 1;                 // screen pixels per art pixel
    int targetW = 1, targetH = 1;  // target in art pixels (one more than shown, for the remainder)
    Rect world;                    // world rectangle the target holds, on whole pixels
    float screenX = 0, screenY = 0;  // the target's top-left on screen (pixels, origin top-left)
    Rect viewport;                 // the camera's part of the screen (pixels, origin top-left)
};

class Camera : public Copyable<Camera> {
public:
    float orthographicSize = 75;
    Color backgroundColor{0.35f, 0.62f, 0.85f, 1};
    bool clearBackground = true;
    int depth = 0;
    uint32_t cullingMask = 0xffffffffu;  // object layers drawn
    Rect viewport{0, 0, 1, 1};           // fraction of the screen, origin bottom-left
    // Drawing only: where the picture is taken from, relative to the camera's own
    // position (a follow camera on whole pixels sets its smooth position here).
    Vec2 drawOffset;

    // The main camera: the first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    // View size in world pixels for a screen (pixels) of this aspect.
    Vec2 viewSize(Vec2 screenSize) const;
    Rect worldView(Vec2 screenSize) const;
    // Whole screen pixels per art pixel for a screen of this size.
    int pixelScale(Vec2 screenSize) const;
    PixelView pixelView(Vec2 screenSize) const;
    // Screen pixels have their origin at the bottom-left, as touches do; both
    // follow the picture as drawn (pixelView).
    Vec2 screenToWorld(Vec2 screen, Vec2 screenSize) const;
    Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace eng
