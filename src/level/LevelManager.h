#pragma once
// The level's number, its revive time and the pool of fireballs its hazards share.
#include <vector>

#include "engine/Component.h"
#include "engine/PrefabBuild.h"

class LevelManager : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<LevelManager>& fields();
    static LevelManager* Instance;

    int levelNumber = 0;
    int reviveTime = 0;
    int numberOfFireballsToSpawn = 0;
    eng::GameObject* fireball = nullptr;  // template
    std::vector<eng::GameObject*> fireballs;

    void onCreate() override;
    void onDestroy() override;
};
