/*
 * Waits in a coroutine, then asks the current world for the village.
 */
#include "menu/Preloader.h"

#include "engine/World.h"

void Preloader::onStart() { startRoutine(LoadVillage()); }

eng::Routine Preloader::LoadVillage() {
    co_await eng::wait(kDelay);
    eng::World::current().loadScene(kVillageScene);
}
