#pragma once
// A row of spikes that kills the bunny on contact. Spikes are drawn pointing up
// and turned to their placed direction a moment after the level starts.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
class SpriteRenderer;
}  // namespace eng

class Spike : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<Spike>& fields();
    enum class Directions { Up = 0, Down = 1, Left = 2, Right = 3 };

    Directions direction = Directions::Up;
    bool isSetup = false;
    eng::SpriteRenderer* sprite = nullptr;

    void setUp(Directions dir);
    void delayedStart();

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;
};
