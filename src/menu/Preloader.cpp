/*
 * Starts a routine that waits kDelay, then loads scene kVillageScene.
 */
#include "menu/Preloader.h"

#include "engine/World.h"

void Preloader::onStart() { startRoutine(loadVillage()); }

eng::Routine Preloader::loadVillage() {
    co_await eng::wait(kDelay);
    eng::World::current().loadScene(kVillageScene);
}
