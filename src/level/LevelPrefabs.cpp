/*
 * Fills the prefab factory so that a class name in a map leads to the function that assembles the
 * object. Each add call ties a name to a build function and to a function describing the fields a
 * map can set. The boss classes come in through their own function, and the last call fills a slot
 * instead of adding a builder. All of this has to happen before a map that uses these names is
 * built.
 */
#include "level/LevelPrefabs.h"

#include "engine/FieldTable.h"
#include "engine/PrefabFactory.h"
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

void registerLevelPrefabs() {
    using eng::PrefabFactory;
    registerBossPrefabs();
    // Maps refer to the string, not to the C++ class: renaming the class is harmless to them,
    // while changing the string breaks each map that uses it.
    PrefabFactory::add("LevelManager", &LevelManager::build, &eng::describeFields<LevelManager>);
    PrefabFactory::add("Spike", &Spike::build, &eng::describeFields<Spike>);
    PrefabFactory::add("KillZone", &KillZone::build, &eng::describeFields<KillZone>);
    PrefabFactory::add("Fireball", &Fireball::build, &eng::describeFields<Fireball>);
    PrefabFactory::add("FireWheel", &FireWheel::build, &eng::describeFields<FireWheel>);
    PrefabFactory::add("Cannon", &Cannon::build, &eng::describeFields<Cannon>);
    PrefabFactory::add("Projectile", &Projectile::build, &eng::describeFields<Projectile>);
    PrefabFactory::add("ProjectileSpawner", &ProjectileSpawner::build, &eng::describeFields<ProjectileSpawner>);
    PrefabFactory::add("BreakableBlock", &BreakableBlock::build, &eng::describeFields<BreakableBlock>);

    PrefabFactory::add("Carrot", &Carrot::build, &eng::noFields);
    PrefabFactory::add("Coin", &Coin::build, &eng::noFields);
    PrefabFactory::add("Star", &Star::build, &eng::noFields);
    PrefabFactory::add("Crown", &Crown::build, &eng::describeFields<Crown>);
    PrefabFactory::add("CollectibleMovement", &CollectibleMovement::build, &eng::describeFields<CollectibleMovement>);
    PrefabFactory::add("FinishFlag", &FinishFlag::build, &eng::describeFields<FinishFlag>);
    PrefabFactory::add("EndingShow", &EndingShow::build, &eng::describeFields<EndingShow>);
    // describeFields is picked by type and so gives one table per class. EndingShow builds three
    // map classes, so the chick and the firework bring field functions of their own.
    PrefabFactory::add("EndingChick", &EndingShow::buildChick, &EndingShow::chickFields);
    PrefabFactory::add("Firework", &EndingShow::buildFirework, &EndingShow::fireworkFields);

    PrefabFactory::add("WormEnemy", &WormEnemy::build, &eng::describeFields<WormEnemy>);
    PrefabFactory::add("WallCrawlerEnemy", &WallCrawlerEnemy::build, &eng::describeFields<WallCrawlerEnemy>);
    PrefabFactory::add("HealthPotion", &HealthPotion::build, &eng::describeFields<HealthPotion>);

    PrefabFactory::add("PortalController", &PortalController::build, &eng::describeFields<PortalController>);
    PrefabFactory::add("LeverController", &LeverController::build, &eng::describeFields<LeverController>);
    // Built by LeverController and separate from the Door class below, which has its own builder.
    PrefabFactory::add("LeverDoor", &LeverController::buildDoor, &eng::noFields);
    PrefabFactory::add("Door", &Door::build, &eng::noFields);
    PrefabFactory::add("Cage", &Cage::build, &eng::noFields);
    PrefabFactory::add("TutorialSign", &TutorialSign::build, &eng::describeFields<TutorialSign>);

    // Adds no map class, so leaving this call out would not show up as an unknown name in a map.
    Health::fillRespawnSlot();
}
