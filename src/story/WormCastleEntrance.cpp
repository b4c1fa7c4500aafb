/*
 * Runs the worm fight from the bunny's entry to the opening of the way out. build reads the map's
 * properties and registers callbacks that fill in the boss, dialogue, doors and locks. Entering
 * the trigger starts the dialogue and, shortly after, halts the bunny and shuts the door; the
 * dialogue then calls startMovement and bossStartMovement. The worm's death event leads to
 * bossDefeated, which hides the life bar and clears the lock tiles one by one.
 */
#include "story/WormCastleEntrance.h"

#include "audio/AudioHooks.h"
#include <algorithm>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/bosses/CastleContent.h"
#include "level/enemies/WormEnemy.h"
#include "level/health/Health.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"
#include "story/BossLifeBar.h"
#include "story/CastleDoor.h"
#include "story/RoomCamera.h"
#include "story/WormCastleDialogue.h"

void WormCastleEntrance::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    // Only an object still on layer 0 is moved. A negative result for an unknown layer name is
    // raised to 0, which leaves it where it was.
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Trigger")));
    auto& binder = o.addComponent<MapRefBinder>();
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    auto& door = o.addComponent<WormCastleEntrance>();
    for (const char* name : {"boss", "dialogueController", "doors", "lockTile_0", "roomView"})
        if (!p.has(name)) p.fail(std::string("a WormCastleEntrance needs its ") + name);
    fields().read(p, door);
    door.spriteDoorOpen = CastleDoor::look("open");
    door.spriteDoorClosed = CastleDoor::look("closed");
    // Built before the boss is bound, because followBoss hands the worm's Health to this bar.
    door.lifeBar = &BossLifeBar::build(o);
    door.hudFight = &door.lifeBar->gameObject();
    CastleContent& check = CastleContent::forObject(p);
    const MapRef boss = MapRef::read(p, "boss", def);
    binder.add(boss, [&door](eng::GameObject& t) { door.followBoss(t); });
    check.require([boss] { return boss.resolve() && boss.resolve()->getComponent<WormEnemy>(); },
                  "boss is not a WormEnemy of the map");
    const MapRef dialogue = MapRef::read(p, "dialogueController", def);
    binder.add(dialogue, [&door](eng::GameObject& t) { door.dialogueController = t.getComponent<WormCastleDialogue>(); });
    check.require([dialogue] { return dialogue.resolve() && dialogue.resolve()->getComponent<WormCastleDialogue>(); },
                  "dialogueController is not a WormCastleDialogue of the map");
    const MapRef doors = MapRef::read(p, "doors", def);
    binder.add(doors, [&door](eng::GameObject& t) { door.doors = &t; });
    check.require([doors] { return doors.resolve() != nullptr; }, "doors is not an object of the map");
    // The numbering must have no gaps: with lockTile_0, lockTile_1 and lockTile_3 the loop stops
    // at 2 and the last tile is not read.
    for (int i = 0;; ++i) {
        const std::string name = "lockTile_" + std::to_string(i);
        if (!p.has(name)) break;
        // The slot is made before its callback is added, and the callback keeps the index, not a
        // pointer to the slot, because later push_backs may move the vector's storage.
        door.lockTiles.push_back(nullptr);
        const MapRef ref = MapRef::read(p, name, def);
        binder.add(ref, [&door, i](eng::GameObject& t) { door.lockTiles[size_t(i)] = &t; });
        check.require([ref] { return ref.resolve() && ref.resolve()->getComponent<eng::Animator>(); },
                      name + " is not a LockTile of the map");
    }
}

// The bar lets go of the worm first, then the defeat runs. A worm without Health leaves no death
// event to listen to.
void WormCastleEntrance::followBoss(eng::GameObject& worm) {
    boss = worm.getComponent<WormEnemy>();
    Health* h = worm.getComponent<Health>();
    if (lifeBar) lifeBar->health = h;
    if (h) h->onDeathEvent.add([this] {
        if (lifeBar) lifeBar->forgetBoss();
        bossDefeated();
    });
}

// invoke and cancelInvoke find these methods by name, so the strings must match theirs exactly.
void WormCastleEntrance::onCreate() {
    Instance = this;
    bindMethod("StopMovement", [this] { stopMovement(); });
    bindMethod("ShowLifeBar", [this] { showLifeBar(); });
}

// The worm is held with a top speed of 0 until bossStartMovement, and the door starts open so that
// the bunny can come in.
void WormCastleEntrance::onStart() {
    if (!dialogueController) dialogueController = WormCastleDialogue::Instance;
    if (boss) {
        boss->maxRun = 0;
        boss->moveX = 0;
    }
    setDoors(false);
}

// Clears Instance only if it is still this one, so another entrance that has taken it over stays
// registered.
void WormCastleEntrance::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Look and solidity change together: shut shows the closed sprite and enables the colliders, open
// does the reverse.
void WormCastleEntrance::setDoors(bool closed) {
    if (!doors) return;
    if (auto* r = doors->getComponent<eng::SpriteRenderer>()) r->sprite = closed ? spriteDoorClosed : spriteDoorOpen;
    for (eng::Collider* c : doors->colliders()) c->setEnabled(closed);
}

// `triggered` is set only after the checks, so a dead bunny or another object does not use up the
// single entry. The halt and the shutting of the door follow half a second later.
void WormCastleEntrance::onTriggerEnter(eng::Collider& other) {
    if (triggered || !other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    if (!p || p->playerDead) return;
    triggered = true;
    p->playerStart = false;
    invoke("StopMovement", 0.5f);
    if (dialogueController) dialogueController->startDialogue();
}

// The door shuts even if the bunny has died in the meantime; only the halt is skipped.
void WormCastleEntrance::stopMovement() {
    if (Player::Instance && !Player::Instance->playerDead) Player::Instance->moveX = 0;
    setDoors(true);
}

void WormCastleEntrance::startMovement() {
    // A bunny that died during the dialogue waits for its revive and the tap; the fight still begins.
    if (Player* p = Player::Instance; p && !p->playerDead) {
        p->moveX = 1;
        p->playerStart = true;
    }
    invoke("ShowLifeBar", 0.6f);
}

// Gives back the speed onStart took away and sends the worm left. After a defeat `boss` is null
// and nothing happens.
void WormCastleEntrance::bossStartMovement() {
    if (!boss) return;
    boss->moveX = -1;
    boss->facing = Facings::Left;
    boss->maxRun = 140;
}

void WormCastleEntrance::showLifeBar() {
    if (m_defeated || !hudFight) return;  // beaten before its bar came up: no bar
    if (auto* a = hudFight->getComponent<eng::Animator>()) a->play("BossHudShowLifebar");
}

void WormCastleEntrance::bossDefeated() {
    if (m_defeated) return;  // one defeat, one clearing of the locks
    m_defeated = true;
    AudioHooks::sfx("boss_defeat");
    boss = nullptr;  // a beaten worm goes away
    // A worm beaten within 0.6 s of startMovement still has its bar pending; this drops that call.
    cancelInvoke("ShowLifeBar");
    if (hudFight)
        if (auto* a = hudFight->getComponent<eng::Animator>()) a->play("BossHudHideLifebar");
    startRoutine(hideLockTiles());
}

eng::Routine WormCastleEntrance::hideLockTiles() {
    m_clearing = true;
    story::RoomCamera::showRoom(roomView, lockViewSize);
    for (size_t i = 0; i < lockTiles.size(); ++i) {
        if (eng::GameObject* t = lockTiles[i]) {
            if (auto* a = t->getComponent<eng::Animator>()) a->play("TileLock_Hide");
            startRoutine(setLockTileUnActive(int(i)));
        }
        co_await eng::wait(0.4f);
    }
    co_await eng::wait(4 * 0.4f);
    story::RoomCamera::backToPlayer();
    m_clearing = false;
}

// Runs as its own routine per tile, so the one-second waits overlap instead of adding up. The wait
// leaves the hide animation time to show before the tile is switched off.
eng::Routine WormCastleEntrance::setLockTileUnActive(int i) {
    co_await eng::wait(1);
    if (eng::GameObject* t = lockTiles[size_t(i)]) t->setActive(false);
}

const eng::FieldTable<WormCastleEntrance>& WormCastleEntrance::fields() {
    using eng::FieldType;
    // The rows of type Object only describe their properties, which build reads itself as MapRefs;
    // the last two name members directly.
    static const eng::FieldTable<WormCastleEntrance> table{{"boss", FieldType::Object, "", "the WormEnemy fought; needed"},
        {"dialogueController", FieldType::Object, "", "its WormCastleDialogue; needed"},
        {"doors", FieldType::Object, "", "the CastleDoor; needed"},
        {"lockTile_0", FieldType::Object, "", "lockTile_0, lockTile_1...: the LockTiles; at least one"},
        {"roomView", &WormCastleEntrance::roomView}, {"lockViewSize", &WormCastleEntrance::lockViewSize}};
    return table;
}
