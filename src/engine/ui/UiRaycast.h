#pragma once
// Which UI element is under a screen point. Canvases are tried from the top
// (highest sorting order); inside one, later-drawn elements first. An element
// can be hit when its graphic is a raycast target, it is drawn, the point is in
// its rectangle and every canvas group above it blocks raycasts.
#include "engine/Math.h"

namespace eng {

class GameObject;
class Graphic;

class UiRaycast {
public:
    // Screen pixels, origin bottom-left (as Input's pointer).
    static Graphic* hit(Vec2 screen);
    static bool isOverUi(Vec2 screen) { return hit(screen) != nullptr; }
    // Makes Input::isPointerOverUI ask this raycast.
    static void install();
};

}  // namespace eng
