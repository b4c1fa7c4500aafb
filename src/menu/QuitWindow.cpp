/*
 * Keeps the world map's exitPanelOpen in step with the buttons: it clears as the hide starts, not
 * when it ends.
 */
#include "menu/QuitWindow.h"

#include "engine/Device.h"
#include "menu/WorldMap.h"

void QuitWindow::ShowWindow() {
    if (WorldMap::Instance) WorldMap::Instance->exitPanelOpen = true;
    ShowPanel();
}

void QuitWindow::ExitWindow() {
    if (WorldMap::Instance) WorldMap::Instance->exitPanelOpen = false;
    HidePanel();
}

void QuitWindow::ExitApp() { eng::Device::quit(); }
