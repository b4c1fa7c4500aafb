#include "level/LevelPrefabs.h"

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
    PrefabFactory::add("LevelManager", &LevelManager::build);
    PrefabFactory::add("Spike", &Spike::build);
    PrefabFactory::add("KillZone", &KillZone::build);
    PrefabFactory::add("Fireball", &Fireball::build);
    PrefabFactory::add("FireWheel", &FireWheel::build);
    PrefabFactory::add("Cannon", &Cannon::build);
    PrefabFactory::add("Projectile", &Projectile::build);
    PrefabFactory::add("ProjectileSpawner", &ProjectileSpawner::build);
    PrefabFactory::add("BreakableBlock", &BreakableBlock::build);

    PrefabFactory::add("Carrot", &Carrot::build);
    PrefabFactory::add("Coin", &Coin::build);
    PrefabFactory::add("Star", &Star::build);
    PrefabFactory::add("Crown", &Crown::build);
    PrefabFactory::add("CollectibleMovement", &CollectibleMovement::build);
    PrefabFactory::add("FinishFlag", &FinishFlag::build);
    PrefabFactory::add("EndingShow", &EndingShow::build);
    PrefabFactory::add("EndingChick", &EndingShow::buildChick);
    PrefabFactory::add("Firework", &EndingShow::buildFirework);

    PrefabFactory::add("WormEnemy", &WormEnemy::build);
    PrefabFactory::add("WallCrawlerEnemy", &WallCrawlerEnemy::build);
    PrefabFactory::add("HealthPotion", &HealthPotion::build);

    PrefabFactory::add("PortalController", &PortalController::build);
    PrefabFactory::add("LeverController", &LeverController::build);
    PrefabFactory::add("LeverDoor", &LeverController::buildDoor);
    PrefabFactory::add("Door", &Door::build);
    PrefabFactory::add("Cage", &Cage::build);
    PrefabFactory::add("TutorialSign", &TutorialSign::build);

    Health::fillRespawnSlot();
}
