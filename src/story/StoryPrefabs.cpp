#include "story/StoryPrefabs.h"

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
    eng::PrefabFactory::add("LavaCastleEntrance", LavaCastleEntrance::build);
    eng::PrefabFactory::add("RisingLava", RisingLava::build);
    eng::PrefabFactory::add("LavaCastleDialogue", LavaCastleDialogue::build);
    eng::PrefabFactory::add("ChaseCastleDialogue", ChaseCastleDialogue::build);
    eng::PrefabFactory::add("ChaseCastleEntrance", ChaseCastleEntrance::build);
    eng::PrefabFactory::add("WormCastleDialogue", WormCastleDialogue::build);
    eng::PrefabFactory::add("WormCastleEntrance", WormCastleEntrance::build);
    eng::PrefabFactory::add("CastleDoor", CastleDoor::build);
    eng::PrefabFactory::add("LockTile", LockTile::build);
}
