#pragma once
// The level's manager: tile size, the current spawn point and what a death
// leads to. The first one in a level keeps the job; a later copy removes itself.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Transform;
}  // namespace eng

class GameManager : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<GameManager>& fields();
    static GameManager* instance;

    eng::Vec2 tileSize{16, 16};
    eng::Transform* levelSpawnPoint = nullptr;

    void playerDead();
    void playerRespawn();
    void nextLevel();
    void resetFallingPlatforms();
    // The run direction after a respawn: that of the checkpoint whose spawn point
    // is the current one (a map places the point beside its checkpoint), else right.
    int spawnDirection() const;
    void emit(const eng::GameObject& prefab, int amount, eng::Vec2 position, eng::Vec2 positionRange);
    void emit(const eng::GameObject& prefab, eng::Vec2 position);

    void onCreate() override;
    void onDestroy() override;
};
