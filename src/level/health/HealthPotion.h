#pragma once
// Heals the bunny when it runs through; a bunny at full health leaves it in place.
#include "engine/Component.h"

namespace eng {
class Collider;
}

class HealthPotion : public eng::Copyable<HealthPotion> {
public:
    bool Pickable = true;
    int healAmount = 1;

    void onTriggerEnter(eng::Collider& other) override { tryHeal(other); }
    void onTriggerStay(eng::Collider& other) override { tryHeal(other); }

private:
    void tryHeal(eng::Collider& other);
};
