/*
 * Tracks hit points and raises events; death is a flag set at once, followed by a delayed event
 * from a routine that Revive can cancel.
 */
#include "level/health/Health.h"

#include <algorithm>

#include "engine/Time.h"
#include "level/health/HealthBar.h"

void Health::onStart() { health = maxHealth; }

bool Health::TakeDamage(int amount) {
    if (dead || invincible) return false;
    health = std::max(0, health - amount);
    // Raised after the subtraction but before dead is set, so listeners see the new health with
    // dead still false.
    OnTakeDamageEvent.raise();
    if (health <= 0) {
        dead = true;
        m_deathRoutine = startRoutine(DeathRoutine());
    } else if (becomeInvincibleOnHit) {
        invincible = true;
        invincibleTimer = invincibleTimeOnHit;
    }
    return true;
}

bool Health::TakeHeal(int amount) {
    if (dead || health == maxHealth) return false;
    health = std::min(maxHealth, health + amount);
    OnTakeHealEvent.raise();
    return true;
}

void Health::Die() {
    dead = true;
    m_deathRoutine = startRoutine(DeathRoutine());
}

void Health::Revive() {
    // A death event still pending belongs to the life that just ended.
    if (m_deathRoutine) stopRoutine(m_deathRoutine);
    m_deathRoutine = 0;
    // Must be cleared first, since TakeHeal refuses the dead.
    dead = false;
    TakeHeal(maxHealth);
}

eng::Routine Health::DeathRoutine() {
    co_await eng::wait(DieEventsAfterTime);
    OnDeathEvent.raise();
}

void Health::onUpdate() {
    if (invincibleTimer > 0) {
        invincibleTimer -= eng::Time::deltaTime();
        // Reached only while the timer counts, so invincible set without a timer stays on.
        if (invincibleTimer <= 0 && invincible) invincible = false;
    }
}

void Health::SetUIHealthBar() {
    if (HealthBar::instance) HealthBar::instance->setHealthBar(health);
}
