/*
 * Kills the bunny on touch: the collider needs the Player tag and a Player component.
 */
#include "level/Level_KillPlayer.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "platformer/Player.h"

void Level_KillPlayer::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    if (Player* p = other.gameObject().getComponent<Player>()) p->Die();
}
