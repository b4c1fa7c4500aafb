#include "level/LevelPrefabs.h"

#include <sstream>
#include <string>
#include <utility>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "level/LevelManager.h"
#include "level/bosses/BossPrefabs.h"
#include "level/devices/BreakableBlock.h"
#include "level/devices/Door.h"
#include "level/devices/EndingShow.h"
#include "level/devices/FinishFlag.h"
#include "level/devices/LeverController.h"
#include "level/devices/PortalController.h"
#include "level/devices/TutorialSign.h"
#include "level/enemies/WallCrawlerEnemy.h"
#include "level/enemies/WormEnemy.h"
#include "level/hazards/Cannon.h"
#include "level/hazards/FireWheel.h"
#include "level/hazards/Fireball.h"
#include "level/hazards/KillZone.h"
#include "level/hazards/Projectile.h"
#include "level/hazards/ProjectileSpawner.h"
#include "level/hazards/Spike.h"
#include "level/health/Health.h"
#include "level/health/HealthPotion.h"
#include "level/pickups/Cage.h"
#include "level/pickups/Carrot.h"
#include "level/pickups/Coin.h"
#include "level/pickups/CollectibleMovement.h"
#include "level/pickups/Crown.h"
#include "level/pickups/Star.h"
#include "platformer/GameHooks.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/PlatformerPrefabs.h"
#include "platformer/Player.h"

namespace {

using eng::GameObject, eng::ObjectDef, eng::Properties, eng::Vec2;

void defaultLayer(GameObject& o, const char* name) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer(name)));
}

// The sprite and its animation state machine from the art ("anim/coin.anim.json").
eng::SpriteRenderer& look(GameObject& o, const std::string& controller, int order = 0) {
    auto& r = o.addComponent<eng::SpriteRenderer>();
    r.sortingOrder = order;
    o.addComponent<eng::Animator>(controller);
    return r;
}

Vec2 sizeOr(const ObjectDef& def, Vec2 fallback) { return def.size.x > 0 && def.size.y > 0 ? def.size : fallback; }

eng::BoxCollider& trigger(GameObject& o, Vec2 size, Vec2 offset = {}) {
    auto& c = o.addComponent<eng::BoxCollider>(size, offset);
    c.isTrigger = true;
    return c;
}

// Pieces drawn standing on the ground have their pivot at their foot: the object
// moves to the bottom of its rectangle and its colliders sit above that point.
Vec2 stand(GameObject& o, const ObjectDef& def, Vec2 size) {
    o.transform().setPosition({def.position.x, def.position.y - size.y / 2, 0});
    return {0, size.y / 2};
}

GameObject& child(GameObject& parent, const std::string& name) {
    GameObject& c = GameObject::create(parent.name() + "/" + name);
    c.transform().setParent(&parent.transform(), false);
    return c;
}

Health& healthFields(GameObject& o, Properties& p, int maxHealth) {
    auto& h = o.addComponent<Health>();
    h.maxHealth = maxHealth;
    p.read("maxHealth", h.maxHealth);
    p.read("becomeInvincibleOnHit", h.becomeInvincibleOnHit);
    p.read("invincibleTimeOnHit", h.invincibleTimeOnHit);
    p.read("DieEventsAfterTime", h.DieEventsAfterTime);
    h.health = h.maxHealth;
    return h;
}

// An enemy's body is its actor collider; a trigger two pixels wider on each side,
// flush with its top, meets the bunny first from the side and only once the
// bunny is inside from above or below, which is what the stomp test reads.
Vec2 enemyBody(GameObject& o, const ObjectDef& def) {
    const Vec2 size = sizeOr(def, {14, 8});
    o.addComponent<eng::BoxCollider>(size);
    trigger(o, {size.x + 4, size.y});
    defaultLayer(o, "Enemy");
    return size;
}

template <typename Enemy>
void wireEnemyHealth(GameObject& o, Health& h, Enemy& e) {
    // Down at once when the last hit lands (the damage callbacks run before the
    // health marks itself dead); gone once its death event comes.
    h.OnTakeDamageEvent.add([&h, &e] {
        if (h.health <= 0) e.Die();
    });
    h.OnDeathEvent.add([&o] { eng::destroy(o); });
}

Facings readFacing(Properties& p, Facings f) {
    if (!p.has("Facing")) return f;
    std::string text;
    p.read("Facing", text);
    if (text == "Left" || text == "-1") return Facings::Left;
    if (text == "Right" || text == "1") return Facings::Right;
    p.fail("property Facing must be Left or Right");
}

template <typename Pickup>
Pickup& pickup(GameObject& o, const ObjectDef& def, const std::string& art) {
    trigger(o, sizeOr(def, {12, 12}));
    look(o, "anim/" + art + ".anim.json", 2);
    return o.addComponent<Pickup>();
}

void buildWorm(GameObject& o, const ObjectDef& def, Properties& p) {
    enemyBody(o, def);
    look(o, "anim/worm.anim.json", 1);
    Health& h = healthFields(o, p, 1);
    // A guard that takes several stomps wears a helmet and plates, so the
    // player can tell it from a plain worm; the map's "look" may choose either.
    std::string wormLook = h.maxHealth > 1 ? "armoured" : "plain";
    p.read("look", wormLook);
    if (wormLook == "armoured")
        o.getComponent<eng::Animator>()->controllerPath = "anim/worm_armoured.anim.json";
    else if (wormLook != "plain")
        p.fail("look \"" + wormLook + "\" is not a worm look (plain, armoured)");
    auto& w = o.addComponent<WormEnemy>();
    readActorFields(w, p);
    p.read("always_kill", w.always_kill);
    p.read("Gravity", w.Gravity);
    p.read("MaxFall", w.MaxFall);
    p.read("RunReduce", w.RunReduce);
    p.read("MaxRun", w.MaxRun);
    p.read("damageFromPlayer", w.damageFromPlayer);
    w.Facing = readFacing(p, w.Facing);
    p.read("walkAnimName", w.walkAnimName);
    p.read("idleAnimName", w.idleAnimName);
    p.read("dieAnimName", w.dieAnimName);
    wireEnemyHealth(o, h, w);
}

void buildCrawler(GameObject& o, const ObjectDef& def, Properties& p) {
    enemyBody(o, def);
    look(o, "anim/wall_crawler.anim.json", 1);
    Health& h = healthFields(o, p, 1);
    auto& c = o.addComponent<WallCrawlerEnemy>();
    readActorFields(c, p);
    p.read("always_kill", c.always_kill);
    p.read("MaxRun", c.MaxRun);
    p.read("RunAccel", c.RunAccel);
    p.read("moveX", c.moveX);
    p.read("damageFromPlayer", c.damageFromPlayer);
    p.read("walkAnimName", c.walkAnimName);
    p.read("dieAnimName", c.dieAnimName);
    wireEnemyHealth(o, h, c);
}

void buildDestructionBlock(GameObject& o, const ObjectDef& def, Properties& p) {
    const Vec2 size = sizeOr(def, {16, 16});
    // The solid part is a child on the solid layer; the block's own trigger reaches
    // one pixel below it, where a bunny jumping into the underside is stopped.
    GameObject& solid = child(o, "solid");
    solid.setLayer(eng::Layers::nameToLayer("Solid"));
    auto& body = solid.addComponent<eng::BoxCollider>(size);
    body.isStatic = true;
    trigger(o, {size.x, size.y + 1}, {0, -0.5f});
    look(o, "anim/breakable_block.anim.json");
    auto& b = o.addComponent<BreakableBlock>();
    b.myCollider = &body;
    b.player_layer = eng::Layers::mask({"Default"});  // the bunny's layer, as for the enemies
    p.readLayerMask("player_layer", b.player_layer);
}

void buildLeverDoor(GameObject& o, const ObjectDef& def, Properties&) {
    const Vec2 size = sizeOr(def, {16, 32});
    const Vec2 up = stand(o, def, size);
    GameObject& art = child(o, "look");
    look(art, "anim/door.anim.json");
    GameObject& solid = child(o, "solid");
    solid.setLayer(eng::Layers::nameToLayer("Solid"));
    solid.addComponent<eng::BoxCollider>(size, up).isStatic = true;
}

void buildLever(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    const Vec2 size = sizeOr(def, {16, 16});
    trigger(o, size, stand(o, def, size));
    look(o, "anim/lever.anim.json");
    auto& l = o.addComponent<LeverController>();
    p.read("leverState", l.leverState);
    p.read("doorsClosed", l.doorsClosed);
    if (const eng::SpriteSheet* door = eng::SpriteSheet::load("sprites/door.json")) {
        l.sprite_door_open = door->firstOfClip("open");
        l.sprite_door_closed = door->firstOfClip("closed");
    }
    binder.add(MapRef::read(p, "doors", def), [&l](GameObject& t) { l.doors = &t; });
}

void buildPortal(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    trigger(o, sizeOr(def, {12, 28}));
    look(o, "anim/portal.anim.json");
    auto& portal = o.addComponent<PortalController>();
    // The exit direction is the portal's mirroring, as the art faces it.
    int exitDirection = -1;
    p.read("direction", exitDirection);
    eng::Vec3 s = o.transform().localScale();
    s.x = exitDirection < 0 ? 1.0f : -1.0f;
    o.transform().setLocalScale(s);
    binder.add(MapRef::read(p, "secondPortal", def), [&portal](GameObject& t) { portal.secondPortal = &t; });
}

void buildFinishFlag(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    const Vec2 size = sizeOr(def, {16, 48});
    trigger(o, size, stand(o, def, size));
    look(o, "anim/finish_flag.anim.json");
    auto& f = o.addComponent<FinishFlag>();
    binder.add(MapRef::read(p, "firework_0", def), [&f](GameObject& t) { f.firework_0 = &t; });
    binder.add(MapRef::read(p, "firework_1", def), [&f](GameObject& t) { f.firework_1 = &t; });
    binder.add(MapRef::read(p, "firework_2", def), [&f](GameObject& t) { f.firework_2 = &t; });
    p.read("victoryWindowDelay", f.victoryWindowDelay);
    if (f.victoryWindowDelay < 0 || f.victoryWindowDelay > 10) p.fail("property victoryWindowDelay must be 0 to 10 s");
}

// The finale's show at the flag: a trigger over the flag with the fireworks
// (firework_0, firework_1, ...), the chicks (chick_0, ...) and the ending line it sets going.
void buildEndingShow(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    trigger(o, sizeOr(def, {16, 48}));
    auto& show = o.addComponent<EndingShow>();
    for (auto [prefix, list] : {std::pair{"firework_", &show.fireworks}, std::pair{"chick_", &show.chicks}}) {
        for (int i = 0;; ++i) {
            const std::string name = prefix + std::to_string(i);
            if (!p.has(name)) break;
            list->push_back(nullptr);
            auto* const into = list;  // a lambda cannot capture a structured binding in every compiler we build with
            binder.add(MapRef::read(p, name, def), [into, i](GameObject& t) { (*into)[size_t(i)] = &t; });
        }
    }
    binder.add(MapRef::read(p, "endingLine", def), [&show](GameObject& t) { show.endingLine = &t; });
    p.read("firstBurst", show.firstBurst);
    p.read("burstEvery", show.burstEvery);
    p.read("lineAfter", show.lineAfter);
    p.read("hopHeight", show.hopHeight);
    p.read("hopsPerSecond", show.hopsPerSecond);
}

void buildFireWheel(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    look(o, "anim/fire_wheel.anim.json");
    auto& w = o.addComponent<FireWheel>();
    p.read("rotationDir", w.rotationDir);
    p.read("rotationSpeed", w.rotationSpeed);
    // The carried fireballs: fireball_0, fireball_1, ... in order.
    for (int i = 0;; ++i) {
        const std::string name = "fireball_" + std::to_string(i);
        if (!p.has(name)) break;
        w.fireballs.push_back(nullptr);
        binder.add(MapRef::read(p, name, def), [&w, i](GameObject& t) { w.fireballs[size_t(i)] = &t; });
    }
}

void buildSpawner(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    auto& s = o.addComponent<ProjectileSpawner>();
    binder.add(MapRef::read(p, "projectile", def), [&s](GameObject& t) { s.projectile = &t; });
    binder.add(MapRef::read(p, "gunBarrel", def), [&s](GameObject& t) { s.gunBarrel = &t.transform(); });
    binder.add(MapRef::read(p, "owner", def), [&s](GameObject& t) { s.owner = t.getComponent<Health>(); });
}

}  // namespace

void registerLevelPrefabs() {
    using eng::PrefabFactory;
    registerBossPrefabs();
    PrefabFactory::add("LevelManager", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        auto& m = o.addComponent<LevelManager>();
        p.read("levelNumber", m.levelNumber);
        p.read("reviveTime", m.reviveTime);
        // The pool is made when the level starts: a few fireballs, never millions.
        p.read("numberOfFireballsToSpawn", m.numberOfFireballsToSpawn, 0, 100);
        binder.add(MapRef::read(p, "fireball", def), [&m](GameObject& t) { m.fireball = &t; });
    });
    PrefabFactory::add("Spike", [](GameObject& o, const ObjectDef& def, Properties& p) {
        trigger(o, sizeOr(def, {16, 8}));
        look(o, "anim/spikes.anim.json");
        auto& s = o.addComponent<Spike>();
        int dir = 0;
        p.read("direction", dir);
        s.direction = Spike::Directions(dir);
    });
    PrefabFactory::add("KillZone", [](GameObject& o, const ObjectDef& def, Properties& p) {
        trigger(o, sizeOr(def, {16, 16}));
        bool visible = false;  // most kill zones are the unseen floor of a pit
        p.read("visible", visible);
        if (visible) look(o, "anim/killzone.anim.json");
        o.addComponent<KillZone>();
    });
    PrefabFactory::add("Fireball", [](GameObject& o, const ObjectDef& def, Properties& p) {
        trigger(o, sizeOr(def, {8, 8}));
        look(o, "anim/fireball.anim.json", 3);
        auto& f = o.addComponent<Fireball>();
        p.read("direction", f.direction);
        p.read("speed", f.speed);
    });
    PrefabFactory::add("FireWheel", buildFireWheel);
    PrefabFactory::add("Cannon", [](GameObject& o, const ObjectDef& def, Properties& p) {
        int direction = 1;
        p.read("direction", direction);
        stand(o, def, sizeOr(def, {16, 16}));
        look(o, direction == 1 ? "anim/cannon.anim.json" : "anim/cannon_right.anim.json");
        auto& c = o.addComponent<Cannon>();
        c.direction = direction;
        p.read("coolDown", c.coolDown);
    });
    PrefabFactory::add("Projectile", [](GameObject& o, const ObjectDef& def, Properties& p) {
        trigger(o, sizeOr(def, {6, 6}));
        look(o, "anim/fireball.anim.json", 3);
        auto& pr = o.addComponent<Projectile>();
        p.read("Speed", pr.Speed);
        p.read("DamageOnHit", pr.DamageOnHit);
        pr.solid_layer = eng::Layers::mask({"Solid"});
        p.readLayerMask("solid_layer", pr.solid_layer);
    });
    PrefabFactory::add("ProjectileSpawner", buildSpawner);
    PrefabFactory::add("BreakableBlock", buildDestructionBlock);

    PrefabFactory::add("Carrot", [](GameObject& o, const ObjectDef& def, Properties&) {
        pickup<Carrot>(o, def, "carrot");
    });
    PrefabFactory::add("Coin", [](GameObject& o, const ObjectDef& def, Properties&) {
        pickup<Coin>(o, def, "coin");
    });
    PrefabFactory::add("Star", [](GameObject& o, const ObjectDef& def, Properties&) {
        pickup<Star>(o, def, "star");
    });
    PrefabFactory::add("Crown", [](GameObject& o, const ObjectDef& def, Properties& p) {
        GameObject& ray = child(o, "sunRay");
        look(ray, "anim/crown_sunray.anim.json", 1);
        auto& c = pickup<Crown>(o, def, "crown");
        p.read("idx", c.idx);
        p.read("rotationSpeed", c.rotationSpeed);
        c.sunRay = &ray.transform();
    });
    PrefabFactory::add("CollectibleMovement", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        auto& m = o.addComponent<CollectibleMovement>();
        Vec2 e1, e2;
        p.read("endPoint_1", e1);
        p.read("endPoint_2", e2);
        m.endPoint_1 = e1;
        m.endPoint_2 = e2;
        p.read("speed", m.speed);
        // The carried pick-up becomes the holder's child, so that it finds its mover.
        binder.add(MapRef::read(p, "sprite", def), [&m, &o](GameObject& t) {
            t.transform().setParent(&o.transform(), true);
            m.sprite = &t.transform();
        });
    });
    PrefabFactory::add("FinishFlag", buildFinishFlag);
    PrefabFactory::add("EndingShow", buildEndingShow);
    // A freed chick come to cheer at the finale's flag (an EndingShow makes it hop).
    PrefabFactory::add("EndingChick", [](GameObject& o, const ObjectDef&, Properties& p) {
        look(o, "anim/chick.anim.json", 3);
        bool facingLeft = false;
        p.read("facingLeft", facingLeft);
        if (facingLeft) o.getComponent<eng::SpriteRenderer>()->flipX = true;
    });
    // The flag's fireworks: place them with "active": false; the flag switches them on.
    PrefabFactory::add("Firework", [](GameObject& o, const ObjectDef&, Properties& p) {
        int variant = 0;
        p.read("variant", variant);
        if (variant < 0 || variant > 2) p.fail("property variant must be 0, 1 or 2");
        look(o, "anim/firework_" + std::to_string(variant) + ".anim.json", 4);
    });

    PrefabFactory::add("WormEnemy", buildWorm);
    PrefabFactory::add("WallCrawlerEnemy", buildCrawler);
    PrefabFactory::add("HealthPotion", [](GameObject& o, const ObjectDef& def, Properties& p) {
        trigger(o, sizeOr(def, {10, 12}));
        look(o, "anim/health_potion.anim.json", 2);
        p.read("healAmount", o.addComponent<HealthPotion>().healAmount);
    });

    PrefabFactory::add("PortalController", buildPortal);
    PrefabFactory::add("LeverController", buildLever);
    PrefabFactory::add("LeverDoor", buildLeverDoor);
    PrefabFactory::add("Door", [](GameObject& o, const ObjectDef& def, Properties&) {
        const Vec2 size = sizeOr(def, {16, 32});
        trigger(o, size, stand(o, def, size));
        look(o, "anim/door.anim.json");
        o.addComponent<Door>();
    });
    PrefabFactory::add("Cage", [](GameObject& o, const ObjectDef& def, Properties&) {
        const Vec2 size = sizeOr(def, {24, 24});
        trigger(o, size, stand(o, def, size));
        look(o, "anim/cage.anim.json", 1);
        o.addComponent<Cage>();
    });
    PrefabFactory::add("TutorialSign", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        trigger(o, sizeOr(def, {16, 64}));
        auto& s = o.addComponent<TutorialSign>();
        binder.add(MapRef::read(p, "windowToShow", def), [&s](GameObject& t) { s.windowToShow = &t; });
    });

    // The bunny's respawn brings its health back (when the bunny has one).
    GameHooks::ReviveHealth = [](Player& p) {
        if (Health* h = p.gameObject().getComponent<Health>()) h->Revive();
    };
}
