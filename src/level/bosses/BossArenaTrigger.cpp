/*
 * Starts the boss fight once, setting the flag before the boss and life bar are touched.
 */
#include "level/bosses/BossArenaTrigger.h"

#include "engine/Collider.h"
#include "level/bosses/WalkingBoss.h"

void BossArenaTrigger::onTriggerEnter(eng::Collider& other) {
    if (triggered || !other.compareTag("Player")) return;
    triggered = true;
    if (WalkingBoss::Instance) WalkingBoss::Instance->canMove = true;
    if (ShowLifeBar) ShowLifeBar();
}
