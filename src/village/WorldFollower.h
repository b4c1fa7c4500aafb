#pragma once
// A piece of the screen that stays over a point of the world as the camera
// moves (a house's sign and panels).
#include "engine/Component.h"
#include "engine/Math.h"

class WorldFollower : public eng::Component {
public:
    eng::Transform* anchor = nullptr;
    eng::Vec2 offset;  // world pixels from the anchor

    void onAfterUpdate() override;
    void onStart() override { onAfterUpdate(); }
};
