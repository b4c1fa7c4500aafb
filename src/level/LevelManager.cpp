/*
 * Publishes the level's manager through Instance and fills its pool with inactive copies of the
 * fireball template.
 */
#include "level/LevelManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

LevelManager* LevelManager::Instance = nullptr;

void LevelManager::onCreate() {
    Instance = this;
    if (numberOfFireballsToSpawn > 0 && !fireball) {
        eng::Log::info("This Level_Manager has no fireball to fill its pool with");
        return;
    }
    const eng::Vec3 at = transform().position();
    for (int i = 0; i < numberOfFireballsToSpawn; ++i) {
        eng::GameObject& copy = eng::instantiate(*fireball);
        copy.transform().setPosition(at);
        copy.transform().setRotation(0);
        copy.setActive(false);
        fireballs.push_back(&copy);
    }
}

void LevelManager::onDestroy() {
    // Only the current holder clears the pointer, so a newer manager that took it over stays
    // reachable.
    if (Instance == this) Instance = nullptr;
}
