#pragma once
// The chasing boss of the chase levels (9 and 41): it flies along a fixed line of
// waypoints behind the running bunny and speeds up when it falls far behind. Its
// danger comes from a kill zone on the same object. While it exists it fills the
// slot the bunny's respawn and the pause window's resume call to hold it and put
// it back behind the bunny.
#include <vector>

#include "engine/Component.h"
#include "engine/PrefabBuild.h"

class ChaserBoss : public eng::Copyable<ChaserBoss> {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<ChaserBoss>& fields();
    static inline ChaserBoss* Instance = nullptr;
    static constexpr float kBoost = 20, kFarBehind = 100, kRespawnGap = 120;

    std::vector<eng::GameObject*> waypoints;  // the path, front to back
    int actualPoint = 0;
    float maxDistanceDelta = 0.3f;  // base speed, px/s
    float boostToSpeed = 0;
    bool canMove = true;

    // Back onto the last waypoint more than 120 px behind the bunny, if there is one.
    void respawn();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    int m_reportId = -1;
};
