/*
 * Turns a trigger box on the map into the start of a boss scene. build wires the boss and the
 * dialogue through map references, and walking in clears playerStart, schedules stopMovement and
 * starts the dialogue. The dialogue's story steps then call back into spawnBoss and startMovement.
 * The delayed stop and startMovement both write the player's moveX, so the story must give the run
 * back later than 1.5 s after entry, or the stop would cancel it.
 */
#include "story/ChaseCastleEntrance.h"

#include <algorithm>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "level/bosses/CastleContent.h"
#include "level/bosses/ChaserBoss.h"
#include "level_ui/LevelUiHooks.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"
#include "story/ChaseCastleDialogue.h"

void ChaseCastleEntrance::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    // Only an object still on layer 0 is moved to "Trigger"; the max keeps it on 0 if the lookup
    // gives a negative number.
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Trigger")));
    auto& binder = o.addComponent<MapRefBinder>();
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    auto& door = o.addComponent<ChaseCastleEntrance>();
    if (!p.has("boss")) p.fail("a ChaseCastleEntrance needs its boss (an inactive ChaserBoss)");
    if (!p.has("dialogueController")) p.fail("a ChaseCastleEntrance needs its dialogueController (a ChaseCastleDialogue)");
    const MapRef boss = MapRef::read(p, "boss", def);
    const MapRef dialogue = MapRef::read(p, "dialogueController", def);
    // Both callbacks hold a reference to door, so the component must stay at its address until
    // they have run.
    binder.add(boss, [&door](eng::GameObject& t) { door.boss = &t; });
    binder.add(dialogue, [&door](eng::GameObject& t) { door.dialogueController = t.getComponent<ChaseCastleDialogue>(); });
    CastleContent& check = CastleContent::forObject(p);
    // The checks capture the references by value, so they stay usable after build returns.
    check.require([boss] { return boss.resolve() && boss.resolve()->getComponent<ChaserBoss>(); },
                  "boss is not a ChaserBoss of the map");
    check.require([dialogue] { return dialogue.resolve() && dialogue.resolve()->getComponent<ChaseCastleDialogue>(); },
                  "dialogueController is not a ChaseCastleDialogue of the map");
}

void ChaseCastleEntrance::onCreate() {
    Instance = this;
    bindMethod("StopMovement", [this] { stopMovement(); });
    // The slot captures nothing and looks the chaser up when called, so it may be filled before a
    // boss exists.
    LevelUiHooks::StartFirstBoss = [] {
        if (!ChaserBoss::Instance) return;
        ChaserBoss::Instance->canMove = true;
        ChaserBoss::Instance->respawn();
    };
}

void ChaseCastleEntrance::onStart() {
    if (!dialogueController) dialogueController = ChaseCastleDialogue::Instance;
}

void ChaseCastleEntrance::onDestroy() {
    // If a newer door has taken over Instance, the slot is that door's too, and this one must
    // leave both alone.
    if (Instance != this) return;
    Instance = nullptr;
    LevelUiHooks::StartFirstBoss = nullptr;
}

void ChaseCastleEntrance::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    if (!p || p->playerDead) return;
    if (dialogueController && dialogueController->running()) return;  // one dialogue at a time
    // Cleared only past the checks above, so a dead bunny or a second entry during the dialogue
    // changes nothing. moveX is untouched here, which lets the bunny walk on until the delayed
    // stop.
    p->playerStart = false;
    invoke("StopMovement", 1.5f);
    if (dialogueController) dialogueController->startDialogue();
    else eng::Log::info("The castle entrance has no dialogue");
}

void ChaseCastleEntrance::stopMovement() {
    // Checked again because the bunny can die in the 1.5 s since it entered.
    if (Player::Instance && !Player::Instance->playerDead) Player::Instance->moveX = 0;
}

void ChaseCastleEntrance::startMovement() {
    // A bunny that died during the dialogue waits for its revive and the tap that
    // follows; only a living one gets its run back here.
    Player* p = Player::Instance;
    if (!p || p->playerDead) return;
    p->moveX = 1;
    p->playerStart = true;
}

void ChaseCastleEntrance::spawnBoss() {
    if (boss) boss->setActive(true);
}

const eng::FieldTable<ChaseCastleEntrance>& ChaseCastleEntrance::fields() {
    using eng::FieldType;
    // Neither entry has a member pointer: build reads both itself as map references.
    static const eng::FieldTable<ChaseCastleEntrance> table{{"boss", FieldType::Object, "", "an inactive ChaserBoss; needed"},
        {"dialogueController", FieldType::Object, "", "its ChaseCastleDialogue; needed"}};
    return table;
}
