/*
 * Opens and closes the crown window and brings its slots in line with the saved record. Opening
 * tells the world map that the window is up and then refreshes the slots; closing takes that back,
 * saves, and has the map recheck its dot.
 */
#include "store/CrownBoard.h"

#include "menu/WorldMap.h"
#include "progress/SavingScript.h"
#include "store/CrownSlot.h"
#include "store/GamesConnection.h"

void CrownBoard::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
}

void CrownBoard::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CrownBoard::onStart() { unactivePanel(); }

void CrownBoard::showWindow() {
    if (WorldMap::Instance) WorldMap::Instance->achievementWindowShowed = true;
    showPanel();
    checkCrowns();
}

void CrownBoard::checkCrowns() {
    const SavingScript* r = SavingScript::instance;
    if (!r) return;
    for (size_t i = 0; i < crownControllers.size(); ++i) {
        CrownSlot* slot = crownControllers[i];
        slot->idx = int(i);
        // The record's lists may be shorter than the board; a missing entry counts as not found or
        // not claimed.
        const bool found = i < r->crownsUnlocked.size() && r->crownsUnlocked[i] == 1;
        const bool claimed = i < r->crownsCollected.size() && r->crownsCollected[i] == 1;
        slot->setCrownState(!found ? 0 : claimed ? 2 : 1);
        if (claimed && GamesConnection::instance) GamesConnection::instance->checkCrownAchievement(int(i));
    }
}

void CrownBoard::exitWindow() {
    // Without this check, a call on a closed window would save again.
    if (!isShown()) return;
    if (WorldMap::Instance) WorldMap::Instance->achievementWindowShowed = false;
    hidePanel();
    // Claiming a crown changes the record but does not save it, so claims are written out here.
    if (SavingScript::instance) SavingScript::instance->saveAllData();
    if (WorldMap::Instance) WorldMap::Instance->checkAchievementsDot();
}

void CrownBoard::showGamesScreen() {
    if (GamesConnection::instance) GamesConnection::instance->openAchievementsScreen();
}
