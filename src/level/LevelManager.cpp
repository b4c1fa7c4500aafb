/*
 * Builds the level manager from a map object and fills a pool of inactive fireball copies. build
 * reads the fields and leaves the fireball reference to the binder, whose callback sets the
 * pointer; onCreate makes the copies from that pointer, so it must be bound by then. Instance
 * points to the latest manager created until that one is destroyed.
 */
#include "level/LevelManager.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/World.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"

LevelManager* LevelManager::Instance = nullptr;

void LevelManager::onCreate() {
    Instance = this;
    // A count without a template leaves the pool empty, though Instance is already set.
    if (numberOfFireballsToSpawn > 0 && !fireball) {
        eng::Log::info("This Level_Manager has no fireball to fill its pool with");
        return;
    }
    const eng::Vec3 at = transform().position();
    for (int i = 0; i < numberOfFireballsToSpawn; ++i) {
        eng::GameObject& copy = eng::instantiate(*fireball);
        copy.transform().setPosition(at);
        copy.transform().setRotation(0);
        copy.setActive(false);
        fireballs.push_back(&copy);
    }
}

void LevelManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelManager::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    auto& m = o.addComponent<LevelManager>();
    fields().read(p, m);
    // The pool is made when the level starts: a few fireballs, never millions.
    p.read("numberOfFireballsToSpawn", m.numberOfFireballsToSpawn, 0, 100);
    binder.add(MapRef::read(p, "fireball", def), [&m](eng::GameObject& t) { m.fireball = &t; });
}

const eng::FieldTable<LevelManager>& LevelManager::fields() {
    using eng::FieldType;
    // The last two entries name no member, so build reads those two properties itself.
    static const eng::FieldTable<LevelManager> table{{"levelNumber", &LevelManager::levelNumber}, {"reviveTime", &LevelManager::reviveTime},
        {"numberOfFireballsToSpawn", FieldType::Int, "0", "0 to 100: the cannons' shared pool"},
        {"fireball", FieldType::Object, "", "an inactive Fireball the pool copies"}};
    return table;
}
