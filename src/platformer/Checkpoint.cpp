/*
 * Turns a trigger box into a respawn point that the bunny can take once. Both trigger callbacks
 * lead to one pickup path, which records the checkpoint's index in the save object, plays the
 * unlock animations, and hands the spawn transform to the GameManager. Building from a map object
 * adds the box, reads the fields, and gives the checkpoint its own flower and butterflies where
 * none are set.
 */
#include "platformer/Checkpoint.h"

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "platformer/GameManager.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"
#include "platformer/Presentation.h"
#include "progress/SavingScript.h"

void Checkpoint::onCreate() {
    if (!spawnPoint) {
        eng::Log::info("This Check point has no spawnpoint transform attached to it and it will be set to it's own transform");
        spawnPoint = &transform();
    }
}

void Checkpoint::onTriggerEnter(eng::Collider& other) { onTriggerStay(other); }

void Checkpoint::onTriggerStay(eng::Collider& other) {
    // Stay events repeat during contact, so this flag keeps the animations and sound from
    // restarting each time.
    if (!m_pickable || !other.compareTag("Player")) return;
    if (Player* p = other.gameObject().getComponent<Player>()) onPlayerTrigger(*p);
}

void Checkpoint::onPlayerTrigger(Player&) {
    // Returning before the flag is cleared leaves the checkpoint pickable, so a later contact
    // tries again.
    if (!GameManager::instance) {
        eng::Log::info("There is no instance of the GameManager so the checkpoint won't work");
        return;
    }
    m_pickable = false;
    if (SavingScript::instance) SavingScript::instance->lastCheckpointIdx = checkpointIdx;
    setAsActive();
    AudioHooks::sfx("checkpoint");
}

namespace {
// The state names are made when the game starts: a checkpoint reached mid-run,
// even the first one, allocates nothing.
const std::string flowerState("checkpoint_new_unlock"), b1State("checkpoint_new_b1_unlock"),
    b2State("checkpoint_new_b2_start");
}  // namespace

// Changes neither the pickable flag nor the saved index; a direct call therefore still lets the
// bunny's next touch run the whole pickup. Missing picture parts are skipped, and the spawn point
// is set regardless of them.
void Checkpoint::setAsActive() {
    if (flower) presentation::playAnimation(*flower, flowerState);
    if (b1) presentation::playAnimation(*b1, b1State);
    if (b2) presentation::playAnimation(*b2, b2State);
    if (GameManager::instance) GameManager::instance->levelSpawnPoint = spawnPoint;
}

void Checkpoint::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    auto& c = o.addComponent<Checkpoint>();
    fields().read(p, c);
    binder.add(MapRef::read(p, "SpawnPoint", def), [&c](eng::GameObject& t) { c.spawnPoint = &t.transform(); });
    binder.add(MapRef::read(p, "flower", def), [&c](eng::GameObject& t) { c.flower = &t; });
    binder.add(MapRef::read(p, "b1", def), [&c](eng::GameObject& t) { c.b1 = &t; });
    binder.add(MapRef::read(p, "b2", def), [&c](eng::GameObject& t) { c.b2 = &t; });
    // The flower stands on the checkpoint's foot; its two butterflies rest on it
    // and fly off once the checkpoint is taken.
    using eng::kit::child, eng::kit::look;
    // Half the height below the object's origin: a box 40 high puts the foot at -20, and the
    // butterflies at 6 and 10.
    const float foot = -def.size.y / 2;
    if (!c.flower) look(*(c.flower = &child(o, "flower", {0, foot})), "anim/checkpoint_flower.anim.json");
    if (!c.b1) look(*(c.b1 = &child(o, "b1", {-3, foot + 26})), "anim/checkpoint_b1.anim.json", 1);
    if (!c.b2) look(*(c.b2 = &child(o, "b2", {4, foot + 30})), "anim/checkpoint_b2.anim.json", 1);
}

const eng::FieldTable<Checkpoint>& Checkpoint::fields() {
    using eng::FieldType;
    static const eng::FieldTable<Checkpoint> table{{"spawnDirection", &Checkpoint::spawnDirection}, {"checkpoint_idx", &Checkpoint::checkpointIdx},
        {"SpawnPoint", FieldType::Object, "", "where the bunny comes back; else the checkpoint"},
        {"flower", FieldType::Object, "", "else its own flower"}, {"b1", FieldType::Object, "", "else its own butterfly"},
        {"b2", FieldType::Object, "", "else its own butterfly"}};
    return table;
}
