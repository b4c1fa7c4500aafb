/*
 * The door trigger of the lava castle: it takes the bunny's run, starts the dialogue and later
 * opens the way on. build() ties the door to boss, arena, dialogue, doors and lava through map
 * references, and onStart() hands the dialogue the callback that gives the run back. From then on
 * the door is driven by events: trigger entries, the boss's damage and the arena's call for the
 * life bar. Two flags order it all: triggered parts the first entry from later ones, and
 * m_defeated, once set, keeps the lava from restarting and the bar from showing again.
 */
#include "story/LavaCastleEntrance.h"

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
#include "level/bosses/BossArenaTrigger.h"
#include "level/bosses/CastleContent.h"
#include "level/bosses/WalkingBoss.h"
#include "level/health/Health.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"
#include "story/BossLifeBar.h"
#include "story/CastleDoor.h"
#include "story/LavaCastleDialogue.h"
#include "story/RisingLava.h"

void LavaCastleEntrance::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    // Layer 0 counts as not set by the map. The max keeps a failed lookup, if it comes back
    // negative, from being used as a layer.
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Trigger")));
    auto& binder = o.addComponent<MapRefBinder>();
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    auto& door = o.addComponent<LavaCastleEntrance>();
    for (const char* name : {"boss", "arena", "dialogueController", "doors", "lava"})
        if (!p.has(name)) p.fail(std::string("a LavaCastleEntrance needs its ") + name);
    door.spriteDoorOpen = CastleDoor::look("open");
    door.spriteDoorClosed = CastleDoor::look("closed");
    door.lifeBar = &BossLifeBar::build(o);
    door.hudFight = &door.lifeBar->gameObject();
    CastleContent& check = CastleContent::forObject(p);
    const MapRef boss = MapRef::read(p, "boss", def);
    // The binder's callbacks hold the door by reference and fill it in once the map's objects can
    // be found. The checks beside them test the component type as well, since a callback that
    // meets the wrong kind of object just leaves its pointer null or does nothing.
    binder.add(boss, [&door](eng::GameObject& t) { door.followBoss(t); });
    check.require([boss] { return boss.resolve() && boss.resolve()->getComponent<WalkingBoss>(); },
                  "boss is not a WalkingBoss of the map");
    const MapRef arena = MapRef::read(p, "arena", def);
    binder.add(arena, [&door](eng::GameObject& t) {
        if (auto* a = t.getComponent<BossArenaTrigger>()) a->showLifeBar = [&door] { door.showLifeBar(); };
    });
    check.require([arena] { return arena.resolve() && arena.resolve()->getComponent<BossArenaTrigger>(); },
                  "arena is not a BossArenaTrigger of the map");
    const MapRef dialogue = MapRef::read(p, "dialogueController", def);
    binder.add(dialogue, [&door](eng::GameObject& t) { door.dialogueController = t.getComponent<LavaCastleDialogue>(); });
    check.require([dialogue] { return dialogue.resolve() && dialogue.resolve()->getComponent<LavaCastleDialogue>(); },
                  "dialogueController is not a LavaCastleDialogue of the map");
    const MapRef doors = MapRef::read(p, "doors", def);
    binder.add(doors, [&door](eng::GameObject& t) { door.doors = &t; });
    check.require([doors] { return doors.resolve() != nullptr; }, "doors is not an object of the map");
    const MapRef lava = MapRef::read(p, "lava", def);
    binder.add(lava, [&door](eng::GameObject& t) { door.lava = t.getComponent<RisingLava>(); });
    check.require([lava] { return lava.resolve() && lava.resolve()->getComponent<RisingLava>(); },
                  "lava is not a RisingLava of the map");
}

void LavaCastleEntrance::followBoss(eng::GameObject& king) {
    Health* h = king.getComponent<Health>();
    WalkingBoss* walker = king.getComponent<WalkingBoss>();
    if (lifeBar) lifeBar->health = h;
    // Runs on each hit and passes over those that leave health, so a boss going from 1 to 0 ends
    // the fight here. A further hit at 0 would come through again, which the flag in
    // bossDefeated() makes harmless.
    if (h) h->onTakeDamageEvent.add([this, h, walker] {
        if (h->health > 0) return;
        if (walker) {
            // Stopping the walk alone would leave the speed he had, so both are cleared for him to
            // stay where he fell.
            walker->canMove = false;
            walker->speed.x = 0;
        }
        if (lifeBar) lifeBar->forgetBoss();
        bossDefeated();
    });
}

void LavaCastleEntrance::onCreate() {
    Instance = this;
    // The name must match the one onTriggerEnter() passes to invoke(), or the delayed stop finds
    // no method.
    bindMethod("StopMovement", [this] { stopMovement(); });
}

void LavaCastleEntrance::onStart() {
    // What the map references did not fill falls back to the level's single instance. This comes
    // before the callback is set, so the dialogue found this way gets it too.
    if (!dialogueController) dialogueController = LavaCastleDialogue::Instance;
    if (!lava) lava = RisingLava::Instance;
    if (dialogueController) dialogueController->startMovement = [this] { startMovement(); };
    setDoors(true);
}

void LavaCastleEntrance::onDestroy() {
    // Cleared only by its owner, so a door going away late does not wipe the pointer of one
    // created after it.
    if (Instance == this) Instance = nullptr;
}

// Sprite and colliders change together, so that what looks open can be walked through. Every
// collider on the doors object is switched, not just the first.
void LavaCastleEntrance::setDoors(bool closed) {
    if (!doors) return;
    if (auto* r = doors->getComponent<eng::SpriteRenderer>()) r->sprite = closed ? spriteDoorClosed : spriteDoorOpen;
    for (eng::Collider* c : doors->colliders()) c->setEnabled(closed);
}

void LavaCastleEntrance::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    if (!p || p->playerDead) return;
    if (triggered) {
        // Back from a revive: the lava that stopped at the death rises again once
        // the bunny runs in through the door after the tap. The glide back to a
        // checkpoint below can cross the door, and that is not an entry.
        if (!p->playerStart || p->playerRespawning) return;
        // An entry while the dialogue still runs must not start the lava ahead of the story's own
        // step, and after the boss's defeat it must stay still.
        if (!m_defeated && lava && dialogueController && !dialogueController->running()) lava->lavaMoving = true;
        return;
    }
    // Set before the dialogue starts and not cleared here, so later entries take the branch above
    // and the dialogue is not started twice.
    triggered = true;
    // Its input goes at once; it runs on a few steps into the tower before it stops.
    p->playerStart = false;
    invoke("StopMovement", 0.6f);
    if (dialogueController) {
        // Handed over before startDialogue(), so the dialogue has its player from its first step.
        dialogueController->player = &p->gameObject();
        dialogueController->startDialogue();
    } else {
        startMovement();
    }
}

void LavaCastleEntrance::stopMovement() {
    if (Player::Instance && !Player::Instance->playerDead) Player::Instance->moveX = 0;
}

void LavaCastleEntrance::startMovement() {
    // A bunny that died during the dialogue waits for its revive and the tap.
    if (Player* p = Player::Instance; p && !p->playerDead) {
        // Undoes both halves of the stop: moveX, zeroed by stopMovement(), and playerStart,
        // cleared on entry.
        p->moveX = 1;
        p->playerStart = true;
    }
}

void LavaCastleEntrance::showLifeBar() {
    // The arena may call this again on a later entry; after the defeat the bar stays hidden.
    if (m_defeated || !hudFight) return;
    if (auto* a = hudFight->getComponent<eng::Animator>()) a->play("BossHudShowLifebar");
}

void LavaCastleEntrance::bossDefeated() {
    // The flag goes up first, so repeated calls do nothing and onTriggerEnter() can no longer set
    // the lava moving once it is stopped below.
    if (m_defeated) return;
    m_defeated = true;
    if (lava) lava->lavaMoving = false;
    if (hudFight)
        if (auto* a = hudFight->getComponent<eng::Animator>()) a->play("BossHudHideLifebar");
    setDoors(false);
}

const eng::FieldTable<LavaCastleEntrance>& LavaCastleEntrance::fields() {
    using eng::FieldType;
    // These entries only describe the references and name no member; build() reads each one itself
    // through MapRef.
    static const eng::FieldTable<LavaCastleEntrance> table{{"boss", FieldType::Object, "", "the WalkingBoss fought; needed"},
        {"arena", FieldType::Object, "", "its BossArenaTrigger; needed"},
        {"dialogueController", FieldType::Object, "", "its LavaCastleDialogue; needed"},
        {"doors", FieldType::Object, "", "the CastleDoor; needed"}, {"lava", FieldType::Object, "", "its RisingLava; needed"}};
    return table;
}
