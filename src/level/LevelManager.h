#pragma once
// The level's number, its revive time and the pool of fireballs its hazards share.
#include <vector>

#include "engine/Component.h"

namespace eng {
class GameObject;
}

class LevelManager : public eng::Component {
public:
    static LevelManager* Instance;

    int levelNumber = 0;
    int reviveTime = 0;
    int numberOfFireballsToSpawn = 0;
    eng::GameObject* fireball = nullptr;  // template
    std::vector<eng::GameObject*> fireballs;

    void onCreate() override;
    void onDestroy() override;
};
