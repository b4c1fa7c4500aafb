/*
 * Registers the castle stories' map classes with the prefab factory, pairing each class name with
 * the function that builds it and the one that describes its fields. It has to run before a map
 * using these names is built.
 */
#include "story/StoryPrefabs.h"

#include "engine/FieldTable.h"
#include "engine/PrefabFactory.h"
#include "story/CastleDoor.h"
#include "story/ChaseCastleDialogue.h"
#include "story/ChaseCastleEntrance.h"
#include "story/LavaCastleDialogue.h"
#include "story/LavaCastleEntrance.h"
#include "story/LockTile.h"
#include "story/RisingLava.h"
#include "story/WormCastleDialogue.h"
#include "story/WormCastleEntrance.h"

void registerStoryPrefabs() {
    // The string is the name maps use, so changing it breaks them. Builder and field description
    // must come from the same class.
    eng::PrefabFactory::add("LavaCastleEntrance", LavaCastleEntrance::build, &eng::describeFields<LavaCastleEntrance>);
    eng::PrefabFactory::add("RisingLava", RisingLava::build, &eng::describeFields<RisingLava>);
    eng::PrefabFactory::add("LavaCastleDialogue", LavaCastleDialogue::build, &eng::describeFields<LavaCastleDialogue>);
    eng::PrefabFactory::add("ChaseCastleDialogue", ChaseCastleDialogue::build, &eng::describeFields<ChaseCastleDialogue>);
    eng::PrefabFactory::add("ChaseCastleEntrance", ChaseCastleEntrance::build, &eng::describeFields<ChaseCastleEntrance>);
    eng::PrefabFactory::add("WormCastleDialogue", WormCastleDialogue::build, &eng::describeFields<WormCastleDialogue>);
    eng::PrefabFactory::add("WormCastleEntrance", WormCastleEntrance::build, &eng::describeFields<WormCastleEntrance>);
    eng::PrefabFactory::add("CastleDoor", CastleDoor::build, &eng::noFields);
    // LockTile reads nothing from its properties, only the object's size, so it has no fields to
    // describe.
    eng::PrefabFactory::add("LockTile", LockTile::build, &eng::noFields);
}
