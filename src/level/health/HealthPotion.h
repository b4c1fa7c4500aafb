#pragma once
// Heals the bunny when it runs through; a bunny at full health leaves it in place.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}

class HealthPotion : public eng::Copyable<HealthPotion> {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<HealthPotion>& fields();
    bool pickable = true;
    int healAmount = 1;

    void onTriggerEnter(eng::Collider& other) override { tryHeal(other); }
    void onTriggerStay(eng::Collider& other) override { tryHeal(other); }

private:
    void tryHeal(eng::Collider& other);
};
