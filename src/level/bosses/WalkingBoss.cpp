/*
 * Moves a boss back and forth between two x positions and picks its animation from its current
 * state. Each frame onUpdate settles direction and speed, then onAfterUpdate moves the body by
 * that speed and chooses the look. Touches from both trigger callbacks end in contact(), while the
 * health event hooked up in onCreate turns a hit into the hurt look or into death. build assembles
 * the colliders, Health, art and boss, and refuses map values the pacing or the fight can't work
 * with.
 */
#include "level/bosses/WalkingBoss.h"

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/enemies/EnemyContact.h"
#include "level/health/Health.h"
#include "platformer/Calc.h"

void WalkingBoss::onCreate() {
    Actor::onCreate();
    Instance = this;
    if (!animator) animator = gameObject().getComponentInChildren<eng::Animator>();
    m_health = gameObject().getComponent<Health>();
    m_renderer = gameObject().getComponent<eng::SpriteRenderer>();
    // Down at once when the last hit lands; the castle ends the fight on its death event.
    if (m_health) m_health->onTakeDamageEvent.add([this] {
        AudioHooks::sfx(m_health && m_health->health <= 0 ? "boss_defeat" : "boss_hit");
        // die() only raises the flag that lookNow reads. A hit that is survived sets the timer
        // back to the full hurtTime, so quick hits don't add up.
        if (m_health && m_health->health <= 0) die();
        else m_hurtLeft = hurtTime;
    });
}

void WalkingBoss::onDestroy() {
    // Cleared only while it still points here, so a boss created before this one goes keeps its
    // place.
    if (Instance == this) Instance = nullptr;
}

void WalkingBoss::onUpdate() {
    Actor::onUpdate();
    // Saved before the new ground check, or both flags would hold the same frame's answer.
    wasOnGround = onGround;
    onGround = checkOnGround();
    if (!canMove) return;
    // Should the draw give 0, moveX stays 0 and the next frame draws again.
    if (moveX == 0 && maxRun > 0) moveX = eng::Random::range(-1, 2);
    const float x = transform().position().x;
    // Turns only while heading outward. At x 538 with patrolLeft 540, moveX goes from -1 to 1; at
    // 539 next frame it is still outside but no longer flipped.
    if (moveX == -1 && x < patrolLeft) moveX = 1;
    else if (moveX == 1 && x > patrolRight) moveX = -1;
    // In the air it changes speed at 0.65 of the ground rate: 260 instead of 400 with the default
    // runReduce.
    const float k = onGround ? 1.0f : 0.65f;
    speed.x = Calc::approach(speed.x, maxRun * float(moveX), runReduce * k * eng::Time::deltaTime());
}

void WalkingBoss::onAfterUpdate() {
    if (moveH(speed.x * eng::Time::deltaTime())) speed.x = 0;
    if (m_hurtLeft > 0) m_hurtLeft -= eng::Time::deltaTime();
    // The art faces right; it turns with the way it paces.
    if (m_renderer && moveX != 0 && !dead) m_renderer->flipX = moveX < 0;
    const std::string& state = lookNow();
    // Play is called only when the state changes, so a running animation isn't asked for anew each
    // frame.
    if (animator && animator->currentStateName() != state) animator->play(state);
}

// Death outranks hurt, hurt outranks walking, and idle is what remains. An empty hurt name falls
// through to the next test, so a pacing boss then keeps its walk look. The result refers to a
// member string and lives as long as the boss.
const std::string& WalkingBoss::lookNow() const {
    if (dead) return dieAnimName;
    if (m_hurtLeft > 0 && !hurtAnimName.empty()) return hurtAnimName;
    if (canMove && moveX != 0 && !walkAnimName.empty()) return walkAnimName;
    return idleAnimName;
}

void WalkingBoss::contact(eng::Collider& other) {
    // The Stay callback repeats this while the touch lasts, so a dead boss has to be ruled out on
    // every call. Without a Health the contact still goes through.
    if (m_health && m_health->dead) return;
    EnemyContact::stompOrKill(*this, m_health, other, alwaysKill, damageFromPlayer);
}

void WalkingBoss::onTriggerEnter(eng::Collider& other) { contact(other); }
void WalkingBoss::onTriggerStay(eng::Collider& other) { contact(other); }

namespace {

// The king takes three stomps unless the map says otherwise.
const eng::FieldTable<Health>& bossHealth() {
    // The "3" here is only the text beside the field; build sets the same 3 on the component, so
    // change both together.
    static const eng::FieldTable<Health> table{{"maxHealth", &Health::maxHealth, "3"},
        {"invincibleTimeOnHit", &Health::invincibleTimeOnHit},
        {"becomeInvincibleOnHit", &Health::becomeInvincibleOnHit}};
    return table;
}

eng::FieldList bossHealthFields() { return bossHealth().describe(); }

}  // namespace

void WalkingBoss::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::defaultLayer(o, "Enemy");
    const eng::Vec2 size = eng::kit::sizeOr(def, {40, 40});
    o.addComponent<eng::BoxCollider>(size);
    // The trigger is 4 px wider than the body, 44 over the default 40, so a bunny stopped at its
    // side still touches it.
    o.addComponent<eng::BoxCollider>(eng::Vec2{size.x + 4, size.y}).isTrigger = true;
    auto& h = o.addComponent<Health>();
    h.maxHealth = 3;
    bossHealth().read(p, h);
    if (h.maxHealth < 1) p.fail("maxHealth must be at least 1");
    // Filled last: copied before the read, a map's maxHealth of 5 would leave the boss starting at
    // 3.
    h.health = h.maxHealth;
    // King Corvus on foot: 48 x 56 art over the 40 x 40 body, feet on its bottom edge.
    o.addComponent<eng::SpriteRenderer>().sortingOrder = 20;
    o.addComponent<eng::Animator>("anim/walking_boss.anim.json");
    auto& boss = o.addComponent<WalkingBoss>();
    // Its layers as every enemy's: without the bunny's layer no stomp is ever seen from above.
    boss.readMapFields(p);
    fields().read(p, boss);
    // Equal ends fail too, and so does a NaN, since the test is negated. A map that sets only
    // patrolLeft, say to 900, fails against the default 895.
    if (!(boss.patrolLeft < boss.patrolRight)) p.fail("patrolLeft must be left of patrolRight");
}

const eng::FieldTable<WalkingBoss>& WalkingBoss::fields() {
    // Keys are the map's spelling, which differs from the members in places. hurtTime has no
    // entry, so this table can't change it.
    static const eng::FieldTable<WalkingBoss> table{{{"MaxRun", &WalkingBoss::maxRun},
        {"RunReduce", &WalkingBoss::runReduce}, {"damageFromPlayer", &WalkingBoss::damageFromPlayer},
        {"always_kill", &WalkingBoss::alwaysKill}, {"patrolLeft", &WalkingBoss::patrolLeft},
        {"patrolRight", &WalkingBoss::patrolRight}, {"idleAnimName", &WalkingBoss::idleAnimName},
        {"walkAnimName", &WalkingBoss::walkAnimName}, {"hurtAnimName", &WalkingBoss::hurtAnimName},
        {"dieAnimName", &WalkingBoss::dieAnimName}},
        {&bossHealthFields, &eng::describeFields<Actor>}};
    return table;
}
