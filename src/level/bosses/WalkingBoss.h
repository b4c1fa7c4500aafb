#pragma once
// The walking boss of the last castle (level 50): it waits until the bunny enters
// its arena, then paces between the arena's two ends, turning when it passes one.
// The bunny beats it by coming down on it (each stomp deals damageFromPlayer to
// its Health); any other touch kills the bunny. Die() switches it to its dead
// look; what ends the fight is wired by the castle around it.
#include <string>

#include "engine/PrefabBuild.h"
#include "platformer/Actor.h"

namespace eng {
class Animator;
class Collider;
class SpriteRenderer;
}  // namespace eng
class Health;

class WalkingBoss : public Actor {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<WalkingBoss>& fields();
    static inline WalkingBoss* Instance = nullptr;

    bool canMove = false;  // set by the arena trigger
    bool dead = false;
    int moveX = 0;
    float maxRun = 90;
    float runReduce = 400;
    bool alwaysKill = false;
    int damageFromPlayer = 9999;
    // The arena's ends (world x): moving left past patrolLeft it turns right, moving right past patrolRight left.
    float patrolLeft = 540, patrolRight = 895;
    eng::Animator* animator = nullptr;
    std::string idleAnimName = "Idle", dieAnimName = "Die";
    // Its look while it paces and for a moment after each stomp; empty: idle throughout.
    std::string walkAnimName = "Walk", hurtAnimName = "Hurt";
    float hurtTime = 0.35f;  // seconds the hurt look holds after a hit

    void die() { dead = true; }

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;
    void onAfterUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;

private:
    Health* m_health = nullptr;
    eng::SpriteRenderer* m_renderer = nullptr;
    float m_hurtLeft = 0;
    void contact(eng::Collider& other);
    const std::string& lookNow() const;
};
