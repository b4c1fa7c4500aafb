/*
 * Shows the crowns and copies their state from the progress record into the slots. Opening the
 * window recomputes each slot, and closing it saves the record before the map checks its dot.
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

void CrownBoard::onStart() { UnactivePanel(); }

void CrownBoard::ShowWindow() {
    if (WorldMap::Instance) WorldMap::Instance->achievementWindowShowed = true;
    ShowPanel();
    CheckCrowns();
}

void CrownBoard::CheckCrowns() {
    const SavingScript* r = SavingScript::instance;
    if (!r) return;
    for (size_t i = 0; i < crownControllers.size(); ++i) {
        CrownSlot* slot = crownControllers[i];
        slot->idx = int(i);
        // A crown past the end of either list counts as not found or not claimed, so lists shorter
        // than the board are allowed.
        const bool found = i < r->crownsUnlocked.size() && r->crownsUnlocked[i] == 1;
        const bool claimed = i < r->crownsCollected.size() && r->crownsCollected[i] == 1;
        // 0 is not found, 1 found but unclaimed, 2 claimed. A crown marked claimed but not found
        // still gives 0.
        slot->SetCrownState(!found ? 0 : claimed ? 2 : 1);
        if (claimed && GamesConnection::instance) GamesConnection::instance->CheckCrownAchievement(int(i));
    }
}

void CrownBoard::ExitWindow() {
    // A second close must not save again or touch the map's flag.
    if (!isShown()) return;
    if (WorldMap::Instance) WorldMap::Instance->achievementWindowShowed = false;
    HidePanel();
    if (SavingScript::instance) SavingScript::instance->SaveAllData();
    if (WorldMap::Instance) WorldMap::Instance->CheckAchievementsDot();
}

void CrownBoard::ShowGamesScreen() {
    if (GamesConnection::instance) GamesConnection::instance->OpenAchievementsScreen();
}
