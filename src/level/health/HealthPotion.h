#pragma once
// Heals the bunny when it runs through; a bunny at full health leaves it in place.
#include "engine/Component.h"

namespace eng {
class Collider;
}

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class HealthPotion : public eng::Copyable<HealthPotion> {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    bool Pickable = true;
    int healAmount = 1;

    void onTriggerEnter(eng::Collider& other) override { tryHeal(other); }
    void onTriggerStay(eng::Collider& other) override { tryHeal(other); }

private:
    void tryHeal(eng::Collider& other);
};
