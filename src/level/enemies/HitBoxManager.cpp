/*
 * Copies the shape of an attack collider into one trigger while an attack lasts and damages the
 * Health of what touches it. The methods bound in onCreate call setHitBox, which fills or empties
 * the trigger made in onStart; onTriggerEnter then checks each contact against that trigger.
 * healthsDamaged remembers who was hit until the next setHitBox call.
 */
#include "level/enemies/HitBoxManager.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PolygonCollider.h"
#include "level/LevelContentHooks.h"
#include "level/health/Health.h"
#include "platformer/Player.h"

void HitBoxManager::onCreate() {
    if (!owner) owner = gameObject().getComponentInParent<Health>();
    if (!owner) eng::Log::info("There is no owner health component asigned to this HitBoxManager");
    bindMethod("AttackHitBox", [this] { setHitBox(HitBoxes::AttackHitBox); });
    bindMethod("ClearHitBox", [this] { setHitBox(HitBoxes::Clear); });
}

void HitBoxManager::onStart() {
    colliders = {attack1};
    // Hits nothing until an attack gives it an area.
    localCollider = &gameObject().addComponent<eng::PolygonCollider>();
    localCollider->isTrigger = true;
}

void HitBoxManager::setHitBox(HitBoxes value) {
    // Both values forget the earlier hits, so the next attack can hurt the same target again.
    healthsDamaged.clear();
    if (!localCollider) return;
    if (value == HitBoxes::Clear) {
        localCollider->setPoints({});
    } else if (value == HitBoxes::AttackHitBox && !colliders.empty() && colliders[0]) {
        localCollider->setPoints(colliders[0]->points());
    }
}

void HitBoxManager::onTriggerEnter(eng::Collider& other) {
    // Contacts of the object's other colliders are not hits of this attack.
    if (!localCollider || localCollider->points().empty() || !localCollider->overlaps(other)) return;
    Health* h = other.gameObject().getComponent<Health>();
    // The owner's own Health is skipped, so an attack cannot hurt the one making it.
    if (!h || h == owner) return;
    for (Health* done : healthsDamaged)
        if (done == h) return;
    int damage = 1;
    if (Player* p = other.gameObject().getComponentInParent<Player>(); p && LevelContentHooks::MeleeAttackDamage)
        damage = LevelContentHooks::MeleeAttackDamage(*p);
    // A refused hit (invincible) may still land later in the same attack.
    if (h->takeDamage(damage)) healthsDamaged.push_back(h);
}
