#pragma once
// One slot of the food tray, collected once by a finger passing over it.
#include "engine/Component.h"

class FoodTray;

class FoodSlot : public eng::Component {
public:
    bool collected = false;
    FoodTray* tray = nullptr;

    void collect();
    // Back to uncollected (the tray refilled), or collected without a reward (loaded).
    void setCollected(bool on);
};
