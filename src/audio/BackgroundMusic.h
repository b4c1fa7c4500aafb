#pragma once
// Starts the background music of the scene it is in: "休闲战斗" unless the scene
// names its own clip (a level its world's loop, the world map its theme).
#include <string>

#include "engine/Component.h"

class BackgroundMusic : public eng::Component {
public:
    std::string clip = "休闲战斗";
    void onStart() override;
};
