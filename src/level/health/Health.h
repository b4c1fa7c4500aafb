#pragma once
// Hit points of the bunny, the enemies and the bosses: damage, healing, a short
// invincibility after a hit, and the callbacks a scene hangs on them.
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PrefabBuild.h"
#include "engine/Routine.h"

class Health : public eng::Component {
public:
    // An enemy's health placed in a map: maxHealth (else `maxHealth`),
    // becomeInvincibleOnHit, invincibleTimeOnHit and DieEventsAfterTime, full at start.
    static Health& fromMap(eng::GameObject& object, eng::Properties& props, int maxHealth);
    static const eng::FieldTable<Health>& fields();
    // The bunny's respawn brings its health back (when the bunny has one): fills
    // the platformer's ReviveHealth slot.
    static void fillRespawnSlot();

    int maxHealth = 1;
    int health = 1;
    bool dead = false;
    bool invincible = false;
    bool becomeInvincibleOnHit = false;
    float invincibleTimeOnHit = 0.5f;
    float invincibleTimer = 0;
    float dieEventsAfterTime = 1;

    eng::Event<> onTakeDamageEvent;
    eng::Event<> onTakeHealEvent;
    eng::Event<> onDeathEvent;

    // False when the hit did not land (dead or invincible).
    bool takeDamage(int amount);
    // False when there was nothing to heal (dead or already full).
    bool takeHeal(int amount);
    void die();
    void setUiHealthBar();
    // The bunny's respawn: alive again and back to full health.
    void revive();
    // An enemy's end: `down` runs at once when the last hit lands (the damage
    // callbacks run before the health marks itself dead); the object is gone
    // once its death event comes.
    void takesDown(std::function<void()> down);

    void onStart() override;
    void onUpdate() override;

private:
    eng::Routine deathRoutine();
    eng::RoutineId m_deathRoutine = 0;
};
