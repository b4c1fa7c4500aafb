/*
 * Shows the store panel, tells the map, village and furnishing room that it is open, and passes a
 * pack choice on to the ad facade. showStore and hideStore are a pair: the first sets
 * storeWindowShowed on whichever of those screens exist, the second clears it and raises
 * exitStoreEvent. No reward is given here; buyPack just requests a video under a placement name.
 */
#include "store/StoreWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/WorldMap.h"
#include "store/AdFacade.h"
#include "store/StoreConfig.h"
#include "village/FurnishingRoom.h"
#include "village/VillageScreen.h"

void StoreWindow::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
}

void StoreWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StoreWindow::onStart() {
    unactivePanel();
    setTextsOnStart();
    videoButtons(false);
    // The window is passed as a parameter, not captured: a coroutine keeps copies of its
    // parameters, while captures would die with this temporary lambda.
    startRoutine([](StoreWindow* self) -> eng::Routine {
        co_await eng::wait(0.5f);
        self->videoButtons(true);
    }(this));
}

void StoreWindow::setTextsOnStart() {
    const StoreConfig& c = StoreConfig::get();
    if (textAmount0) textAmount0->setText("<sprite=0> " + std::to_string(c.coinsPack));
    if (textAmount1) textAmount1->setText("<sprite=2> " + std::to_string(c.carrotsPack));
}

void StoreWindow::videoButtons(bool on) {
    if (adButton) adButton->interactable = on;
    if (adButton2) adButton2->interactable = on;
    for (eng::GameObject* o : {imgAd, imgAd2})
        if (o) o->setActive(on);
    for (eng::GameObject* o : {imgDots, imgDots2})
        if (o) o->setActive(!on);
}

// Has to repeat while the store is open, because showStore and the delayed start both enable the
// buttons; it never enables them itself.
void StoreWindow::onUpdate() {
    // "off" has no video to give: the buttons show their disabled look.
    if (!isShown() || !AdFacade::Instance || !AdFacade::Instance->service()) return;
    if (std::string(AdFacade::Instance->service()->name()) == "off") {
        if (adButton) adButton->interactable = false;
        if (adButton2) adButton2->interactable = false;
    }
}

void StoreWindow::showStore() {
    if (WorldMap::Instance) WorldMap::Instance->storeWindowShowed = true;
    if (VillageScreen::Instance) VillageScreen::Instance->storeWindowShowed = true;
    if (FurnishingRoom::Instance) FurnishingRoom::Instance->storeWindowShowed = true;
    showPanel();
    videoButtons(true);
}

void StoreWindow::hideStore() {
    // Without this check a back key or hook call on a closed store would raise the exit event
    // again.
    if (!isShown()) return;
    if (WorldMap::Instance) WorldMap::Instance->storeWindowShowed = false;
    if (VillageScreen::Instance) VillageScreen::Instance->storeWindowShowed = false;
    if (FurnishingRoom::Instance) FurnishingRoom::Instance->storeWindowShowed = false;
    hidePanel();
    // Raised last, so listeners find the flags cleared and the panel already told to hide.
    exitStoreEvent.raise();
}

void StoreWindow::buyPack(int packNumber) {
    if (!AdFacade::Instance) return;
    if (packNumber == 0) AdFacade::Instance->showRewardedVideo("rewarded_coins_pack");
    else if (packNumber == 1) AdFacade::Instance->showRewardedVideo("rewarded_carrots_pack");
}
