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

bool Health::TakeDamage(int amount) {
    if (dead || invincible) return false;
    health = std::max(0, health - amount);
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
        if (invincibleTimer <= 0 && invincible) invincible = false;
    }
}

void Health::SetUIHealthBar() {
    if (HealthBar::instance) HealthBar::instance->setHealthBar(health);
}

Health& Health::fromMap(eng::GameObject& o, eng::Properties& p, int maxHealth) {
    auto& h = o.addComponent<Health>();
    h.maxHealth = maxHealth;
    fields().read(p, h);
    h.health = h.maxHealth;
    return h;
}

void Health::takesDown(std::function<void()> down) {
    OnTakeDamageEvent.add([this, down = std::move(down)] {
        if (health <= 0) down();
    });
    OnDeathEvent.add([this] { eng::destroy(gameObject()); });
}

void Health::fillRespawnSlot() {
    GameHooks::ReviveHealth = [](Player& p) {
        if (Health* h = p.gameObject().getComponent<Health>()) h->Revive();
    };
}

const eng::FieldTable<Health>& Health::fields() {
    static const eng::FieldTable<Health> table{{"maxHealth", &Health::maxHealth}, {"becomeInvincibleOnHit", &Health::becomeInvincibleOnHit},
        {"invincibleTimeOnHit", &Health::invincibleTimeOnHit}, {"DieEventsAfterTime", &Health::DieEventsAfterTime}};
    return table;
}
