/*
 * startLoading returns while loadAsync is still waiting; the routine then holds the load handle
 * and polls it once a frame until done.
 */
#include "menu/BackgroundLoader.h"

#include "engine/World.h"
#include "progress/SavingScript.h"

void BackgroundLoader::onCreate() { savingScript = eng::findObjectOfType<SavingScript>(); }

void BackgroundLoader::startLoading(int sceneNumber) { startRoutine(loadAsync(sceneNumber)); }

eng::Routine BackgroundLoader::loadAsync(int sceneNumber) {
    co_await eng::wait(kDelay);
    auto load = eng::World::current().loadSceneAsync(sceneNumber);
    while (!load->isDone()) co_await eng::nextFrame();
}
