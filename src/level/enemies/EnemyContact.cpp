#include "level/enemies/EnemyContact.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "level/health/Health.h"
#include "platformer/Actor.h"
#include "platformer/Player.h"

void EnemyContact::stompOrKill(Actor& enemy, Health* enemyHealth, eng::Collider& other, bool always_kill, int damage) {
    if (!other.compareTag("Player")) return;
    if (enemyHealth && enemyHealth->dead) return;
    Player* player = other.gameObject().getComponent<Player>();
    if (!player || player->playerDead) return;
    if (!always_kill && enemy.checkColInDir({0, 1}, enemy.playerLayer)) {
        // Above the enemy: a falling bunny stomps; one still rising waits, and
        // stomps on a later frame of the contact once it starts to come down.
        if (player->speed.y < 0) {
            if (enemyHealth) enemyHealth->takeDamage(damage);
            player->enemyJump();
        }
        return;
    }
    if (!player->playerVictory && !player->playerRespawning) AudioHooks::sfx("enemy_hit");
    player->die();
}
