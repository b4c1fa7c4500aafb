/*
 * Is used up only if TakeHeal accepts it.
 */
#include "level/health/HealthPotion.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "level/health/Health.h"

void HealthPotion::tryHeal(eng::Collider& other) {
    if (!Pickable || !other.compareTag("Player")) return;
    Health* h = other.gameObject().getComponentInParent<Health>();
    if (h && h->TakeHeal(healAmount)) {
        // Cleared at once so that a further contact before the object goes cannot heal again.
        Pickable = false;
        eng::destroy(gameObject());
    }
}
