#pragma once
// The boss rooms' wide views: the level's main camera leaves the bunny, widens
// and looks at a fixed point of the room, and later comes back to the bunny at
// the level's own size. While it shows the room, the pixel camera does not
// follow; it follows again when the view comes back, so the run never leaves
// the screen.
#include "engine/Math.h"

namespace story {

struct RoomCamera {
    static constexpr float kLevelSize = 75;  // the level view's orthographic size
    static void showRoom(eng::Vec2 centre, float orthographicSize);
    static void backToPlayer();
};

}  // namespace story
