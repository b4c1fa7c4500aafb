#pragma once
// The stomp-or-kill rule of every enemy the bunny can jump on: touching one
// kills the bunny unless it comes down on top of it, which hurts the enemy and
// bounces the bunny.
namespace eng {
class Collider;
}
class Actor;
class Health;

class EnemyContact {
public:
    // Run on entering and on every frame of staying in contact with `other`.
    static void stompOrKill(Actor& enemy, Health* enemyHealth, eng::Collider& other, bool always_kill, int damage);
};
