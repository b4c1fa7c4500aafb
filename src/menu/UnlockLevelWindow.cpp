/*
 * Handles the offer to open a closed level. WorldMap passes the level and its flag through
 * setWindow before showing the window; watchAd asks the hooks for a video, and watchAdReward opens
 * the flag when the reward comes. The flag pointer is kept between those calls and is not owned
 * here.
 */
#include "menu/UnlockLevelWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/LoadingScreen.h"
#include "menu/MapFlag.h"
#include "menu/MenuHooks.h"
#include "menu/MenuKit.h"
#include "menu/MessageBox.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"

void UnlockLevelWindow::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
    bindMethod("EnableAdButton", [this] {
        if (adButton) adButton->interactable = true;
        if (imgAd) imgAd->setActive(true);
        if (imgDots) imgDots->setActive(false);
    });
}

void UnlockLevelWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Until half a second has passed the button is disabled and dots stand in for the picture.
// Enabling does not depend on a loaded video; watchAd tests that on the press.
void UnlockLevelWindow::onStart() {
    if (adButton) adButton->interactable = false;
    if (imgAd) imgAd->setActive(false);
    if (imgDots) imgDots->setActive(true);
    // A routine, not a delayed call: showing the window cancels its delayed
    // calls, and a window opened in the first half second must still get its button.
    startRoutine([](UnlockLevelWindow* self) -> eng::Routine {
        co_await eng::wait(0.5f);
        self->callMethod("EnableAdButton");
    }(this));
}

void UnlockLevelWindow::setWindow(int n, MapFlag* flag) {
    waypointController = flag;
    lvlNumber = n;
    SavingScript* r = SavingScript::instance;
    // A missing record or a level outside unlockPrice gives a price of 0 instead of reading past
    // the list.
    price = r && n >= 0 && size_t(n) < r->unlockPrice.size() ? r->unlockPrice[size_t(n)] : 0;
    refreshText();
}

void UnlockLevelWindow::refreshText() {
    if (textLevel) textLevel->setText("-" + menukit::tr("Level") + " " + std::to_string(lvlNumber) + "-");
}

void UnlockLevelWindow::showWindow() { showPanel(); }

void UnlockLevelWindow::exit() {
    if (WorldMap::Instance) WorldMap::Instance->unlockLvlWindowShowed = false;
    hidePanel();
}

void UnlockLevelWindow::playPreviousLevel() {
    SavingScript* r = SavingScript::instance;
    if (!r || (LoadingScreen::Instance && LoadingScreen::Instance->isLoading())) return;
    r->saveAllData();
    // Level n is scene n + 3 on the map, so n + 2 is the level before: for lvlNumber 5 this loads
    // scene 7, which is level 4.
    const int scene = lvlNumber + 2;
    if (LoadingScreen::Instance) LoadingScreen::Instance->startLoading(scene, true);
    else eng::World::current().loadScene(scene);
    // Cleared after saveAllData, so that save does not carry the -1.
    r->activeLvl = -1;
}

void UnlockLevelWindow::watchAd() {
    // The facade grants the level through the reward window (watchAdReward).
    const bool ready = MenuHooks::IsAnyRewardedLoaded && MenuHooks::IsAnyRewardedLoaded();
    // Starting the video grants nothing yet. Without a ready video or a hook to show it, the
    // player gets a message instead.
    if (ready && MenuHooks::ShowRewardedVideo) {
        MenuHooks::ShowRewardedVideo("rewarded_unlock_lvl");
        return;
    }
    if (MessageBox::Instance)
        MessageBox::Instance->showMessage(menukit::tr("video_not_ready"), menukit::tr("video_not_ready_desc"), true);
}

void UnlockLevelWindow::watchAdReward() {
    if (waypointController) waypointController->unlockFlag();
    // Progress is set from the flag itself, not from lvlNumber, and stays unchanged without a
    // flag. No save is made here.
    if (SavingScript* r = SavingScript::instance; r && waypointController) r->completedLvls = waypointController->lvlNumber;
    exit();
}
