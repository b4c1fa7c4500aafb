/*
 * Wraps the shared show and hide so that the map's exitPanelOpen follows the window whenever a map
 * exists.
 */
#include "menu/QuitWindow.h"

#include "engine/Device.h"
#include "menu/WorldMap.h"

void QuitWindow::showWindow() {
    if (WorldMap::Instance) WorldMap::Instance->exitPanelOpen = true;
    showPanel();
}

void QuitWindow::exitWindow() {
    if (WorldMap::Instance) WorldMap::Instance->exitPanelOpen = false;
    hidePanel();
}

void QuitWindow::exitApp() { eng::Device::quit(); }
