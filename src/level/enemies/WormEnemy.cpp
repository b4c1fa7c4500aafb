/*
 * Walks an enemy back and forth under gravity. onUpdate refreshes onGround and runs the current
 * state, which only changes moveX, facing and speed; onAfterUpdate then moves the body, mirrors it
 * and picks the animation. Contacts go to the shared stomp rule, and when Health gives out the
 * hook set in build calls die, which switches to Death. buildBoss reuses the normal build and then
 * swaps the animation.
 */
#include "level/enemies/WormEnemy.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Animator.h"
#include "level/enemies/EnemyBody.h"
#include "level/enemies/EnemyContact.h"
#include "level/health/Health.h"
#include "platformer/Calc.h"
#include "platformer/GameManager.h"

void WormEnemy::onCreate() {
    Actor::onCreate();
    if (!animator) animator = gameObject().getComponentInChildren<eng::Animator>();
    m_health = gameObject().getComponent<Health>();
    fsm.bind(States::Normal, {nullptr, [this] { normalUpdate(); }, nullptr});
    fsm.bind(States::Death, {nullptr, [this] { deathUpdate(); }, nullptr});
}

void WormEnemy::onStart() {
    fsm.changeState(States::Normal, eng::StateTransition::Safe);
    // The map gives only a facing, so the walking direction is taken from it here, after build has
    // read it.
    moveX = facing == Facings::Left ? -1 : 1;
}

void WormEnemy::onUpdate() {
    Actor::onUpdate();
    wasOnGround = onGround;
    // Must come before the state update, because normalUpdate, fall and reduce all read onGround.
    onGround = checkOnGround();
    fsm.update();
}

// The largest speed change for this frame. The default 400 a second on the ground becomes 260 in
// the air, so a falling worm changes its horizontal speed more slowly.
float WormEnemy::reduce() const { return runReduce * (onGround ? 1.0f : 0.65f) * eng::Time::deltaTime(); }

void WormEnemy::fall() {
    // maxFall is negative because down is negative y. From rest, the default gravity of 900
    // reaches -160 in about 0.18 seconds.
    if (!onGround) speed.y = Calc::approach(speed.y, maxFall, gravity * eng::Time::deltaTime());
}

void WormEnemy::normalUpdate() {
    const eng::Vec2 t = GameManager::instance ? GameManager::instance->tileSize : eng::Vec2{16, 16};
    if (moveX == 0 && maxRun > 0) moveX = eng::Random::range(-1, 2);
    if (moveX != 0) {
        if (checkColInDir({float(moveX), 0}, solidLayer)) {
            moveX = -moveX;
        } else {
            // Nothing to stand on half a tile ahead: a ledge, turn before stepping off.
            const eng::Vec3 p = transform().position();
            // With 16-pixel tiles this point lies 10 pixels ahead and 16 below the worm's
            // position.
            const eng::Vec2 probe{p.x + (0.5f * t.x + 2) * float(moveX), p.y - t.y};
            // One-way platforms count as footing here but not as walls above, so the worm walks on
            // them and is not turned by them.
            if (!collisionAtPlace(probe, solidLayer | onewayLayer)) moveX = -moveX;
        }
    }
    // Turning is gradual: going from 90 to -90 at 400 a second takes 0.45 seconds on the ground.
    speed.x = Calc::approach(speed.x, maxRun * float(moveX), reduce());
    if (onGround) {
        if (moveX != 0) facing = facingFrom(moveX);
    } else {
        fall();
    }
}

void WormEnemy::deathUpdate() {
    // A worm killed while walking slides to a stop, and one killed in the air still drops.
    speed.x = Calc::approach(speed.x, 0, reduce());
    fall();
}

void WormEnemy::onAfterUpdate() {
    const float dt = eng::Time::deltaTime();
    if (moveH(speed.x * dt)) speed.x = 0;
    if (moveV(speed.y * dt)) speed.y = 0;
    spriteScale.x = Calc::approach(spriteScale.x, 1, 0.04f);
    spriteScale.y = Calc::approach(spriteScale.y, 1, 0.04f);
    if (spriteHolder) spriteHolder->setLocalScale({spriteScale.x, spriteScale.y, 1});
    // Mirrored by its facing while it walks.
    eng::Vec3 s = transform().localScale();
    s.x = moveX != 0 ? -float(toInt(facing)) : 1.0f;
    transform().setLocalScale(s);
    // Death comes first so that it shows in the air too; a living worm in the air keeps its last
    // animation.
    if (fsm.state() == States::Death) playIfNotCurrent(dieAnimName);
    else if (onGround) playIfNotCurrent(moveX != 0 ? walkAnimName : idleAnimName);
}

// Called every frame, so it leaves a state that is already playing alone instead of starting it
// again.
void WormEnemy::playIfNotCurrent(const std::string& state) {
    if (animator && animator->currentStateName() != state) animator->play(state);
}

void WormEnemy::die() { fsm.changeState(States::Death, eng::StateTransition::Overwrite); }

void WormEnemy::onTriggerEnter(eng::Collider& other) {
    EnemyContact::stompOrKill(*this, m_health, other, alwaysKill, damageFromPlayer);
}

void WormEnemy::onTriggerStay(eng::Collider& other) {
    EnemyContact::stompOrKill(*this, m_health, other, alwaysKill, damageFromPlayer);
}

namespace {

// Without the property the given facing stays. Any text other than the four accepted forms ends in
// fail, which must not return, as no value follows it.
Facings readFacing(eng::Properties& p, Facings f) {
    if (!p.has("Facing")) return f;
    std::string text;
    p.read("Facing", text);
    if (text == "Left" || text == "-1") return Facings::Left;
    if (text == "Right" || text == "1") return Facings::Right;
    p.fail("property Facing must be Left or Right");
}

}  // namespace

void WormEnemy::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    enemyBody(o, def);
    // The animator has to exist before the armoured look sets its controller path.
    eng::kit::look(o, "anim/worm.anim.json", 1);
    Health& h = Health::fromMap(o, p, 1);
    // A guard that takes several stomps wears a helmet and plates, so the
    // player can tell it from a plain worm; the map's "look" may choose either.
    std::string wormLook = h.maxHealth > 1 ? "armoured" : "plain";
    p.read("look", wormLook);
    if (wormLook == "armoured")
        o.getComponent<eng::Animator>()->controllerPath = "anim/worm_armoured.anim.json";
    else if (wormLook != "plain")
        p.fail("look \"" + wormLook + "\" is not a worm look (plain, armoured)");
    auto& w = o.addComponent<WormEnemy>();
    w.readMapFields(p);
    fields().read(p, w);
    w.facing = readFacing(p, w.facing);
    h.takesDown([&w] { w.die(); });
}

void WormEnemy::buildBoss(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    // Works on a copy so that the size can be filled in before enemyBody would apply its smaller
    // default. One missing side replaces both: 30 x 0 becomes 28 x 14.
    eng::ObjectDef worm = def;
    worm.className = "WormEnemy";
    if (!(worm.size.x > 0 && worm.size.y > 0)) worm.size = {28, 14};
    eng::PrefabFactory::build(o, worm, p);
    // Set after the build, so it overrides the plain or armoured look chosen there.
    if (auto* a = o.getComponent<eng::Animator>()) a->controllerPath = "anim/worm_boss.anim.json";
}

const eng::FieldTable<WormEnemy>& WormEnemy::fields() {
    using eng::FieldType;
    static const eng::FieldTable<WormEnemy> table{{{"look", FieldType::String, "", "plain or armoured; armoured when maxHealth is over 1"},
        {"always_kill", &WormEnemy::alwaysKill}, {"Gravity", &WormEnemy::gravity},
        {"MaxFall", &WormEnemy::maxFall}, {"RunReduce", &WormEnemy::runReduce}, {"MaxRun", &WormEnemy::maxRun},
        {"damageFromPlayer", &WormEnemy::damageFromPlayer}, {"Facing", FieldType::String, "Right", "Left or Right"},
        {"walkAnimName", &WormEnemy::walkAnimName}, {"idleAnimName", &WormEnemy::idleAnimName},
        {"dieAnimName", &WormEnemy::dieAnimName}},
        {&eng::describeFields<Actor>, &eng::describeFields<Health>}};
    return table;
}
