#pragma once
// A piece of the screen that stays over a point of the world as the camera
// moves (a house's sign and panels). Pieces given to keepOnScreen slide along
// x to stay wholly on the screen while their point is on it (an outer house's
// panel at 4:3), and leave the screen with their point when it goes.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class RectTransform;
}

class WorldFollower : public eng::Component {
public:
    eng::Transform* anchor = nullptr;
    eng::Vec2 offset;  // world pixels from the anchor
    float edgeMargin = 8;  // canvas units kept between a kept piece and the screen's edge

    // Keeps `piece` (a child of this object) on screen from now on.
    void keepOnScreen(eng::RectTransform& piece);

    void onAfterUpdate() override;
    void onStart() override { onAfterUpdate(); }

private:
    struct Kept {
        eng::RectTransform* piece;
        float x;  // its laid-out position
    };
    std::vector<Kept> m_kept;
};
