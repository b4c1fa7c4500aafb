/*
 * Opens the store on creation, where later openings change nothing, and writes it at quit.
 */
#include "progress/SaveSystemSetup.h"

#include "engine/World.h"
#include "progress/SaveSystem.h"

void SaveSystemSetup::onCreate() {
    SaveSystem::initialize(fileName);
    if (dontDestroyOnLoad) eng::keepAcrossLoads(gameObject());
}

void SaveSystemSetup::onAppQuit() { SaveSystem::saveToDisk(); }
