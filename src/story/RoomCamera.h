#pragma once
// The boss rooms' wide views: the level's main camera leaves the bunny, widens
// and looks at a fixed point of the room, and later comes back to the bunny at
// the level's own size. While it shows the room, the pixel camera does not
// follow; it follows again when the view comes back, so the run never leaves
// the screen.
#include "engine/Math.h"

namespace story {

struct RoomCamera {
    static constexpr float kLevelSize = 75;    // the level view's orthographic size
    static constexpr float kWidestSize = 180;  // the widest view a boss room gets
    static constexpr float kAspect = 16.0f / 9.0f;  // the landscape screen the views are framed for
    static constexpr float kMargin = 24;       // kept round what a view must show

    static void showRoom(eng::Vec2 centre, float orthographicSize);
    // The view that shows `area` whole (world pixels) between the dialogue's bars,
    // widened as far as it must (never narrower than the level's own, never wider
    // than kWidestSize) and kept inside the edges the pixel camera keeps to (what
    // lies beyond them may show only under the bars). An area too wide for it is
    // shown round `speaker`, which always stays in view.
    static void showArea(eng::Rect area, eng::Rect speaker);
    static void backToPlayer();
};

}  // namespace story
