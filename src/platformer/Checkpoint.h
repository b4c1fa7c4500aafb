#pragma once
// Moves the level's spawn point to itself the first time the bunny touches it.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
class Transform;
}  // namespace eng
class Player;

class Checkpoint : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<Checkpoint>& fields();
    eng::Transform* spawnPoint = nullptr;
    eng::GameObject* flower = nullptr;
    eng::GameObject* b1 = nullptr;
    eng::GameObject* b2 = nullptr;
    int spawnDirection = 1;
    int checkpointIdx = 0;

    void setAsActive();
    void onPlayerTrigger(Player& player);
    bool pickable() const { return m_pickable; }

    void onCreate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;

private:
    bool m_pickable = true;
};
