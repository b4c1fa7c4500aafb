/*
 * Routes the map and back buttons to a scene change or to the title, with the device back key
 * doing the same as the back button. Both ways out of the scene go through load, which drops a
 * request while another load is running.
 */
#include "menu/VillageNavigation.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "menu/LoadingScreen.h"
#include "menu/TitleOverlay.h"
#include "progress/SavingScript.h"

namespace {
void load(int scene) {
    if (LoadingScreen::Instance) {
        if (!LoadingScreen::Instance->isLoading()) LoadingScreen::Instance->StartLoading(scene, false);
    } else {
        eng::World::current().loadScene(scene);
    }
}
bool titleUp() { return TitleOverlay::Instance && !TitleOverlay::Instance->deactivated; }
}  // namespace

void VillageNavigation::ButtonMap() {
    // While the title is up it handles touches itself.
    if (titleUp()) return;
    if (SavingScript* r = SavingScript::instance) {
        r->openMapFromIdle = true;
        r->SaveAllData();
    }
    load(2);
}

void VillageNavigation::ButtonBack() {
    if (kind == "furnishing") {
        // Makes TitleOverlay::onStart begin in its off state, so the village appears without the
        // title.
        if (SavingScript* r = SavingScript::instance) r->openMenuFromAnim = false;
        load(1);
        return;
    }
    if (TitleOverlay::Instance && TitleOverlay::Instance->deactivated) TitleOverlay::Instance->BackButtonInIdle();
}

void VillageNavigation::onUpdate() {
    if (LoadingScreen::Instance && LoadingScreen::Instance->isLoading()) return;
    if (eng::Input::backPressed()) ButtonBack();
}
