/*
 * Registers the castle bosses' map classes, each as a name, a builder and a field description.
 */
#include "level/bosses/BossPrefabs.h"

#include "engine/FieldTable.h"
#include "engine/PrefabFactory.h"
#include "level/bosses/BossArenaTrigger.h"
#include "level/bosses/ChaserBoss.h"
#include "level/bosses/WalkingBoss.h"
#include "level/enemies/WormEnemy.h"

void registerBossPrefabs() {
    eng::PrefabFactory::add("WalkingBoss", &WalkingBoss::build, &eng::describeFields<WalkingBoss>);
    eng::PrefabFactory::add("BossArenaTrigger", &BossArenaTrigger::build, &eng::noFields);
    eng::PrefabFactory::add("ChaserBoss", &ChaserBoss::build, &eng::describeFields<ChaserBoss>);
    // Shares WormEnemy's field table, so a field added there is described for both worms.
    eng::PrefabFactory::add("WormBoss", &WormEnemy::buildBoss, &eng::describeFields<WormEnemy>);
}
