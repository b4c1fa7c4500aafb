/*
 * Decides at start whether to ask for a rating, and records the answer in the saved record.
 * Without a record it stays hidden.
 */
#include "menu/RateWindow.h"

#include "engine/Device.h"
#include "menu/MenuLinks.h"
#include "progress/SavingScript.h"
#include "progress/WorldTable.h"

bool RateWindow::shouldShow(int gameRated, int gameRateCancel, int completedLvls) {
    if (gameRated != 0) return false;
    if (gameRateCancel == 0) return completedLvls > 4;
    if (gameRateCancel == 1) {
        // Asked again as each world from the third on opens, and once the last level is won.
        const WorldTable& worlds = WorldTable::get();
        // Worlds count from 0, so w = 2 is the third. The match is exact: one level further on,
        // the answer is false again.
        for (int w = 2; w <= worlds.worldCount(); ++w)
            if (completedLvls == worlds.firstLevel(w)) return true;
    }
    return false;
}

void RateWindow::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
}

void RateWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RateWindow::onStart() {
    // Hiding comes first; after showWindow it would take the request straight down again.
    unactivePanel();
    if (SavingScript* r = SavingScript::instance; r && shouldShow(r->gameRated, r->gameRateCancel, r->completedLvls))
        showWindow();
}

void RateWindow::exitWindow() {
    hidePanel();
    if (SavingScript* r = SavingScript::instance) r->gameRateCancel = 1;
}

void RateWindow::rateGame() {
    if (SavingScript* r = SavingScript::instance) {
        r->gameRated = 1;
        r->saveAllData();
    }
    // This also sets gameRateCancel to 1, which changes nothing for shouldShow, as it checks
    // gameRated first.
    exitWindow();
    eng::Device::openAddress(MenuLinks::get("store"));
}
