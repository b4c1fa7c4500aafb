#include "level/devices/Door.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "platformer/GameManager.h"
#include "platformer/Player.h"

void Door::reach(eng::Collider& other) {
    if (!Pickable || !other.compareTag("Player") || !other.gameObject().getComponent<Player>()) return;
    Pickable = false;
    AudioHooks::sfx("door");
    if (GameManager::instance) GameManager::instance->NextLevel();
}
