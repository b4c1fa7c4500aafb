/*
 * Asks the game manager for the next level the first time the player's own collider enters or
 * stays in the trigger.
 */
#include "level/devices/Door.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "platformer/GameManager.h"
#include "platformer/Player.h"

void Door::reach(eng::Collider& other) {
    if (!pickable || !other.compareTag("Player") || !other.gameObject().getComponent<Player>()) return;
    // Cleared before anything else, since onTriggerStay comes back while the bunny stands here and
    // would ask for another level.
    pickable = false;
    AudioHooks::sfx("door");
    if (GameManager::instance) GameManager::instance->nextLevel();
}

void Door::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    const eng::Vec2 size = eng::kit::sizeOr(def, {16, 32});
    eng::kit::trigger(o, size, eng::kit::stand(o, def, size));
    eng::kit::look(o, "anim/door.anim.json");
    o.addComponent<Door>();
}
