#pragma once
// What the start, village, map and furnishing scenes show until their own maps
// exist: the game's name, a line saying what this scene will be, and a tap (or
// Space) that leads to level 0. The start scene moves on to the village by itself
// after a tenth of a second, as the real one does.
#include <string>

#include "engine/Component.h"

namespace app {

class MenuStandIn : public eng::Copyable<MenuStandIn> {
public:
    std::string sceneTitle;
    bool isStartScene = false;

    void onCreate() override;
    void onUpdate() override;
};

}  // namespace app
