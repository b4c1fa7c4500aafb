#pragma once
// Sits on a house's picture: a tap on the picture (or on its claim icon)
// claims the house's finished cycle.
#include "engine/Component.h"
#include "engine/Math.h"

class HouseSite;

class HouseTouch : public eng::Component {
public:
    HouseSite* house = nullptr;
    eng::GameObject* claimIcon = nullptr;

    // Whether a world point lies on the picture or on the shown claim icon.
    bool hits(eng::Vec2 world) const;
    void onCreate() override;
    void onUpdate() override;
};
