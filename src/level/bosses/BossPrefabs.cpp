#include "level/bosses/BossPrefabs.h"

#include <string>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/bosses/BossArenaTrigger.h"
#include "level/bosses/ChaserBoss.h"
#include "level/bosses/WalkingBoss.h"
#include "level/health/Health.h"
#include "level/bosses/CastleContent.h"
#include "level/hazards/KillZone.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/PlatformerPrefabs.h"

namespace {

using eng::GameObject, eng::ObjectDef, eng::Properties, eng::Vec2;

void buildChaser(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Hazard")));
    // Its body is the danger: a kill zone a little smaller than the drawn crow.
    const Vec2 size = def.size.x > 0 && def.size.y > 0 ? def.size : Vec2{40, 28};
    o.addComponent<eng::BoxCollider>(size).isTrigger = true;
    o.addComponent<KillZone>();
    o.addComponent<eng::SpriteRenderer>().sortingOrder = 20;
    o.addComponent<eng::Animator>("anim/chaser_boss.anim.json");
    auto& boss = o.addComponent<ChaserBoss>();
    p.read("maxDistanceDelta", boss.maxDistanceDelta);
    p.read("canMove", boss.canMove);
    auto& binder = o.addComponent<MapRefBinder>();
    // The boss usually waits inactive for its entrance, so its path is checked now, by an object of its own.
    CastleContent& check = CastleContent::forObject(p);
    for (int i = 0;; ++i) {
        const std::string name = "waypoint_" + std::to_string(i);
        if (!p.has(name)) break;
        boss.waypoints.push_back(nullptr);
        const MapRef ref = MapRef::read(p, name, def);
        binder.add(ref, [&boss, i](GameObject& t) { boss.waypoints[size_t(i)] = &t; });
        check.require([ref] { return ref.resolve() != nullptr; }, name + " is not an object of the map");
    }
    if (boss.waypoints.empty()) p.fail("a ChaserBoss needs its path: waypoint_0, waypoint_1, ...");
}

// Castle 2's Grub Knight: a worm in every way (its fields, health and
// stomp-or-kill) but twice the size and in armour.
void buildWormBoss(GameObject& o, const ObjectDef& def, Properties& p) {
    ObjectDef worm = def;
    worm.className = "WormEnemy";
    if (!(worm.size.x > 0 && worm.size.y > 0)) worm.size = {28, 14};
    eng::PrefabFactory::build(o, worm, p);
    if (auto* a = o.getComponent<eng::Animator>()) a->controllerPath = "anim/worm_boss.anim.json";
}

// The lava castle's boss: an actor body with a contact trigger a little wider,
// its health and the arena's two ends as map data.
void buildWalkingBoss(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Enemy")));
    const Vec2 size = def.size.x > 0 && def.size.y > 0 ? def.size : Vec2{40, 40};
    o.addComponent<eng::BoxCollider>(size);
    o.addComponent<eng::BoxCollider>(Vec2{size.x + 4, size.y}).isTrigger = true;
    auto& h = o.addComponent<Health>();
    h.maxHealth = 3;
    p.read("maxHealth", h.maxHealth);
    p.read("invincibleTimeOnHit", h.invincibleTimeOnHit);
    p.read("becomeInvincibleOnHit", h.becomeInvincibleOnHit);
    if (h.maxHealth < 1) p.fail("maxHealth must be at least 1");
    h.health = h.maxHealth;
    // King Corvus on foot: 48 x 56 art over the 40 x 40 body, feet on its bottom edge.
    o.addComponent<eng::SpriteRenderer>().sortingOrder = 20;
    o.addComponent<eng::Animator>("anim/walking_boss.anim.json");
    auto& boss = o.addComponent<WalkingBoss>();
    // Its layers as every enemy's: without the bunny's layer no stomp is ever seen from above.
    readActorFields(boss, p);
    p.read("MaxRun", boss.MaxRun);
    p.read("RunReduce", boss.RunReduce);
    p.read("damageFromPlayer", boss.damageFromPlayer);
    p.read("always_kill", boss.always_kill);
    p.read("patrolLeft", boss.patrolLeft);
    p.read("patrolRight", boss.patrolRight);
    p.read("idleAnimName", boss.idleAnimName);
    p.read("walkAnimName", boss.walkAnimName);
    p.read("hurtAnimName", boss.hurtAnimName);
    p.read("dieAnimName", boss.dieAnimName);
    if (!(boss.patrolLeft < boss.patrolRight)) p.fail("patrolLeft must be left of patrolRight");
}

void buildArenaTrigger(GameObject& o, const ObjectDef& def, Properties&) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Trigger")));
    o.addComponent<eng::BoxCollider>(def.size.x > 0 ? def.size : Vec2{16, 64}).isTrigger = true;
    o.addComponent<BossArenaTrigger>();
}

}  // namespace

void registerBossPrefabs() {
    eng::PrefabFactory::add("WalkingBoss", buildWalkingBoss);
    eng::PrefabFactory::add("BossArenaTrigger", buildArenaTrigger);
    eng::PrefabFactory::add("ChaserBoss", buildChaser);
    eng::PrefabFactory::add("WormBoss", buildWormBoss);
}
