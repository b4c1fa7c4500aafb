/*
 * Takes a touch by the tagged player while Pickable, clearing that flag before asking GameManager
 * for the next level.
 */
#include "level/Door.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "level/GameManager.h"
#include "platformer/Player.h"

void Door::reach(eng::Collider& other) {
    if (!Pickable || !other.compareTag("Player") || !other.gameObject().getComponent<Player>()) return;
    Pickable = false;
    if (GameManager::instance) GameManager::instance->NextLevel();
}
