/*
 * Kills, on trigger entry, only an object both tagged Player and holding a Player component.
 */
#include "level/hazards/KillZone.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "platformer/Player.h"

void KillZone::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    if (Player* p = other.gameObject().getComponent<Player>()) p->Die();
}
