/*
 * Makes the same healing attempt on entering and on staying, and is used up only when takeHeal
 * accepts. A player hurt while standing in it is therefore healed without having to leave first.
 */
#include "level/health/HealthPotion.h"

#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/World.h"
#include "level/health/Health.h"

void HealthPotion::tryHeal(eng::Collider& other) {
    if (!pickable || !other.compareTag("Player")) return;
    Health* h = other.gameObject().getComponentInParent<Health>();
    if (h && h->takeHeal(healAmount)) {
        // Cleared at once, so another contact before the object is gone cannot heal twice.
        pickable = false;
        eng::destroy(gameObject());
    }
}

void HealthPotion::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::trigger(o, eng::kit::sizeOr(def, {10, 12}));
    eng::kit::look(o, "anim/health_potion.anim.json", 2);
    fields().read(p, o.addComponent<HealthPotion>());
}

const eng::FieldTable<HealthPotion>& HealthPotion::fields() {
    static const eng::FieldTable<HealthPotion> table{{"healAmount", &HealthPotion::healAmount}};
    return table;
}
