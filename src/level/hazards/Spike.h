#pragma once
// A row of spikes that kills the bunny on contact. Spikes are drawn pointing up
// and turned to their placed direction a moment after the level starts.
#include "engine/Component.h"

namespace eng {
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class Spike : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    enum class Directions { Up = 0, Down = 1, Left = 2, Right = 3 };

    Directions direction = Directions::Up;
    bool isSetup = false;
    eng::SpriteRenderer* Sprite = nullptr;

    void SetUp(Directions dir);
    void DelayedStart();

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;
};
