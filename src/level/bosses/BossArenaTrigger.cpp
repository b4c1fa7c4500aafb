/*
 * Turns a map object into a box trigger that reacts once, to the first collider tagged Player.
 */
#include "level/bosses/BossArenaTrigger.h"

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "level/bosses/WalkingBoss.h"

void BossArenaTrigger::onTriggerEnter(eng::Collider& other) {
    if (triggered || !other.compareTag("Player")) return;
    triggered = true;
    if (WalkingBoss::Instance) WalkingBoss::Instance->canMove = true;
    if (showLifeBar) showLifeBar();
}

void BossArenaTrigger::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    eng::kit::defaultLayer(o, "Trigger");
    // Only the width is tested: without one the box is 16 x 64, otherwise the map's size is used
    // whole.
    o.addComponent<eng::BoxCollider>(def.size.x > 0 ? def.size : eng::Vec2{16, 64}).isTrigger = true;
    o.addComponent<BossArenaTrigger>();
}
