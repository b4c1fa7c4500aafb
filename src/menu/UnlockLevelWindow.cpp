/*
 * Runs the unlock window from SetWindow, which stores the level and its flag, to WatchADReward,
 * which opens that flag and closes the window. The ad button starts disabled behind the dots and
 * is enabled by a routine half a second after onStart. A watched video goes through
 * VideoCompleted, which hands the reward to a hook if one is set and otherwise grants it at once.
 */
#include "menu/UnlockLevelWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/AdFacade.h"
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
    // Bound by name because the routine in onStart reaches it through callMethod with this same
    // string.
    bindMethod("EnableAdButton", [this] {
        if (adButton) adButton->interactable = true;
        if (img_ad) img_ad->setActive(true);
        if (img_dots) img_dots->setActive(false);
    });
}

void UnlockLevelWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UnlockLevelWindow::onStart() {
    if (adButton) adButton->interactable = false;
    if (img_ad) img_ad->setActive(false);
    if (img_dots) img_dots->setActive(true);
    // A routine, not a delayed call: showing the window cancels its delayed
    // calls, and a window opened in the first half second must still get its button.
    startRoutine([](UnlockLevelWindow* self) -> eng::Routine {
        co_await eng::wait(0.5f);
        self->callMethod("EnableAdButton");
    }(this));
}

void UnlockLevelWindow::SetWindow(int n, MapFlag* flag) {
    waypointController = flag;
    lvlNumber = n;
    SavingScript* r = SavingScript::instance;
    // A missing record or a level outside the price list gives 0 instead of reading past the end.
    price = r && n >= 0 && size_t(n) < r->unlockPrice.size() ? r->unlockPrice[size_t(n)] : 0;
    RefreshText();
}

void UnlockLevelWindow::RefreshText() {
    if (text_level) text_level->setText("-" + menukit::tr("Level") + " " + std::to_string(lvlNumber) + "-");
}

void UnlockLevelWindow::ShowWindow() { ShowPanel(); }

void UnlockLevelWindow::Exit() {
    // WorldMap::ShowUnlockLvlWindow raised this flag and WorldMap::BackKey tests it; left up, the
    // back key would keep coming here instead of moving on to the next window.
    if (WorldMap::Instance) WorldMap::Instance->unlockLvlWindowShowed = false;
    HidePanel();
}

void UnlockLevelWindow::PlayPreviousLevel() {
    SavingScript* r = SavingScript::instance;
    if (!r || (LoadingScreen::Instance && LoadingScreen::Instance->isLoading())) return;
    r->SaveAllData();
    // Level 0 is scene 3, so level n - 1 is scene n + 2: with lvlNumber 5 this loads scene 7,
    // which is level 4.
    const int scene = lvlNumber + 2;
    if (LoadingScreen::Instance) LoadingScreen::Instance->StartLoading(scene, true);
    else eng::World::current().loadScene(scene);
    // Cleared after the save, so the saved record still holds the level the bunny stood on.
    r->activeLvl = -1;
}

void UnlockLevelWindow::WatchAD() {
    AdFacade::ShowRewardedVideo(
        "unlock_lvl", [this] { VideoCompleted(); },
        [] {
            if (MessageBox::Instance)
                MessageBox::Instance->ShowMessage(menukit::tr("video_not_ready"), menukit::tr("video_not_ready_desc"), true);
        });
}

void UnlockLevelWindow::VideoCompleted() {
    const std::string header = menukit::tr("关卡已解锁"), message = menukit::tr("太棒了！你现在可以玩这个关卡了！");
    if (MenuHooks::ShowReward) {
        // The hook receives the grant as a callback, and the return keeps the level from being
        // granted a second time below.
        MenuHooks::ShowReward(header, message, "unlock_lvl", [this] { WatchADReward(); });
        return;
    }
    if (MessageBox::Instance) MessageBox::Instance->ShowMessage(header, message, true);
    WatchADReward();
}

void UnlockLevelWindow::WatchADReward() {
    if (waypointController) waypointController->UnlockFlag();
    // Assigned, not incremented, so a repeated call for the same flag leaves the same count.
    if (SavingScript* r = SavingScript::instance; r && waypointController) r->completedLvls = waypointController->lvlNumber;
    Exit();
}
