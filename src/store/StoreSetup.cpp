/*
 * Connects the level, menu and village code to the store by filling their hook variables with
 * small functions. Most hooks look up their target's static instance when they are called, not
 * when they are set, so they can be filled before that screen exists, and a call made while there
 * is none does nothing or answers false. The window builders are assigned directly and create
 * their screens when called.
 */
#include "store/StoreSetup.h"

#include "engine/services/Reminders.h"
#include "level_ui/LevelUiHooks.h"
#include "menu/MenuHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "store/AchievementsScreen.h"
#include "store/AdFacade.h"
#include "store/CrownBoard.h"
#include "store/GamesConnection.h"
#include "store/PlayerReminders.h"
#include "store/StorePrefabs.h"
#include "store/SkinsPanel.h"
#include "store/StoreWindow.h"
#include "village/FurnishingRoom.h"
#include "village/VillageHooks.h"
#include "village/VillageScreen.h"

namespace store {

void createLongLivedObjects() {
    AdFacade::create();
    auto& games = eng::GameObject::create("SystemAchievements");
    games.addComponent<GamesConnection>();
    // The connection has to outlive scene changes, because the score hook below reaches it from
    // whichever level is running.
    eng::keepAcrossLoads(games);
    Reminders::schedule = [] { PlayerReminders::request(); };
    LevelUiHooks::ReportScore = [](int level, int64_t ms) {
        if (GamesConnection::instance) GamesConnection::instance->reportScore(level, ms);
    };
    MenuHooks::ShowLeaderboard = [](int level) {
        if (LeaderboardScreen::Instance) LeaderboardScreen::Instance->show(level);
    };
    MenuHooks::LeaderboardUp = [] { return LeaderboardScreen::Instance && LeaderboardScreen::Instance->isShown(); };
    buildRewardBreak();
    // One pair of functions serves both the levels and the menu, so a placement name reaches the
    // same facade from either side.
    auto show = [](const std::string& placement) {
        if (AdFacade::Instance) AdFacade::Instance->showRewardedVideo(placement);
    };
    auto ready = [] { return AdFacade::Instance && AdFacade::Instance->isAnyRewardedLoaded(); };
    LevelUiHooks::ShowRewardedVideo = show;
    LevelUiHooks::IsAnyRewardedLoaded = ready;
    MenuHooks::ShowRewardedVideo = show;
    MenuHooks::IsAnyRewardedLoaded = ready;
    MenuHooks::VideoShowing = [] { return AdFacade::Instance && AdFacade::Instance->videoShowing(); };
    // Copies the menu's hook, so it has to come after the line that fills it; copied earlier, it
    // would take whatever the hook held before.
    LevelUiHooks::VideoShowing = MenuHooks::VideoShowing;
    MenuHooks::BuildMapWindows = buildMapWindows;
    VillageHooks::BuildStoreWindows = buildVillageWindows;
    // The village's and the room's counters show what the store gave once it closes
    // (one subscription, however often the long-lived objects are made).
    static eng::Event<>::Id countersSub = 0;
    StoreWindow::exitStoreEvent.remove(countersSub);
    countersSub = StoreWindow::exitStoreEvent.add([] {
        if (VillageScreen::Instance) VillageScreen::Instance->updateTexts();
        if (FurnishingRoom::Instance) FurnishingRoom::Instance->updateTexts();
    });
    VillageHooks::ShowStore = [] {
        if (StoreWindow::Instance) StoreWindow::Instance->showStore();
    };
    VillageHooks::CloseStore = [] {
        if (StoreWindow::Instance) StoreWindow::Instance->hideStore();
    };
    MenuHooks::CloseSkinsPanel = [] {
        if (SkinsPanel::Instance) SkinsPanel::Instance->openLvlSelectionPanel();
    };
}

}  // namespace store
