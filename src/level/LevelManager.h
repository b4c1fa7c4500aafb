#pragma once
// The level's number, its revive time and the pool of fireballs its hazards share.
#include <vector>

#include "engine/Component.h"

namespace eng {
class GameObject;
}

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class LevelManager : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static LevelManager* Instance;

    int levelNumber = 0;
    int reviveTime = 0;
    int numberOfFireballsToSpawn = 0;
    eng::GameObject* fireball = nullptr;  // template
    std::vector<eng::GameObject*> fireballs;

    void onCreate() override;
    void onDestroy() override;
};
