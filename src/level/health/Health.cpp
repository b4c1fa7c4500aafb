/*
 * Keeps hit points between 0 and maxHealth on damage and healing, and reports changes through
 * events. A fatal hit or die() marks the health dead at once, but the death event follows only
 * after dieEventsAfterTime. While dead, both damage and healing are refused until revive.
 */
#include "level/health/Health.h"

#include <algorithm>

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "level/health/HealthBar.h"
#include "platformer/GameHooks.h"
#include "platformer/Player.h"

void Health::onStart() { health = maxHealth; }

bool Health::takeDamage(int amount) {
    if (dead || invincible) return false;
    // Clamped at zero: 3 points less a hit of 5 leaves 0, not -2.
    health = std::max(0, health - amount);
    onTakeDamageEvent.raise();
    if (health <= 0) {
        dead = true;
        m_deathRoutine = startRoutine(deathRoutine());
    } else if (becomeInvincibleOnHit) {
        // Only a hit that is survived starts the invincible time.
        invincible = true;
        invincibleTimer = invincibleTimeOnHit;
    }
    return true;
}

bool Health::takeHeal(int amount) {
    if (dead || health == maxHealth) return false;
    health = std::min(maxHealth, health + amount);
    onTakeHealEvent.raise();
    return true;
}

// Leaves the hit points as they are and raises no damage event, so a callback given to takesDown
// does not run on this path.
void Health::die() {
    dead = true;
    m_deathRoutine = startRoutine(deathRoutine());
}

void Health::revive() {
    // A death event still pending belongs to the life that just ended.
    if (m_deathRoutine) stopRoutine(m_deathRoutine);
    m_deathRoutine = 0;
    dead = false;
    // Has to follow the clearing of dead, since takeHeal refuses a dead health. From 0 of 3 it
    // gives min(3, 0 + 3) = 3 and raises the heal event.
    takeHeal(maxHealth);
}

eng::Routine Health::deathRoutine() {
    co_await eng::wait(dieEventsAfterTime);
    onDeathEvent.raise();
}

void Health::onUpdate() {
    // Only a running timer ends invincibility; a flag set by hand with the timer at 0 stays on.
    if (invincibleTimer > 0) {
        invincibleTimer -= eng::Time::deltaTime();
        if (invincibleTimer <= 0 && invincible) invincible = false;
    }
}

void Health::setUiHealthBar() {
    if (HealthBar::instance) HealthBar::instance->setHealthBar(health);
}

Health& Health::fromMap(eng::GameObject& o, eng::Properties& p, int maxHealth) {
    auto& h = o.addComponent<Health>();
    h.maxHealth = maxHealth;
    fields().read(p, h);
    // Filled here too, so the value is right even before onStart runs.
    h.health = h.maxHealth;
    return h;
}

void Health::takesDown(std::function<void()> down) {
    onTakeDamageEvent.add([this, down = std::move(down)] {
        if (health <= 0) down();
    });
    onDeathEvent.add([this] { eng::destroy(gameObject()); });
}

void Health::fillRespawnSlot() {
    GameHooks::ReviveHealth = [](Player& p) {
        if (Health* h = p.gameObject().getComponent<Health>()) h->revive();
    };
}

const eng::FieldTable<Health>& Health::fields() {
    static const eng::FieldTable<Health> table{{"maxHealth", &Health::maxHealth}, {"becomeInvincibleOnHit", &Health::becomeInvincibleOnHit},
        {"invincibleTimeOnHit", &Health::invincibleTimeOnHit}, {"DieEventsAfterTime", &Health::dieEventsAfterTime}};
    return table;
}
