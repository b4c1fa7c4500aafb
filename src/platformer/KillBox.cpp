/*
 * Both callbacks share one check, which skips a player already dead, so staying inside does not
 * call die again.
 */
#include "platformer/KillBox.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "platformer/Player.h"

void KillBox::onTriggerEnter(eng::Collider& other) { onTriggerStay(other); }

void KillBox::onTriggerStay(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    if (Player* p = other.gameObject().getComponent<Player>(); p && !p->playerDead) p->die();
}
