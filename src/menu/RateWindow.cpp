#include "menu/RateWindow.h"

#include "engine/Device.h"
#include "menu/MenuLinks.h"
#include "progress/SavingScript.h"
#include "progress/WorldTable.h"

bool RateWindow::ShouldShow(int gameRated, int gameRateCancel, int completedLvls) {
    if (gameRated != 0) return false;
    if (gameRateCancel == 0) return completedLvls > 4;
    if (gameRateCancel == 1) {
        // Asked again as each world from the third on opens, and once the last level is won.
        const WorldTable& worlds = WorldTable::get();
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
    UnactivePanel();
    if (SavingScript* r = SavingScript::instance; r && ShouldShow(r->gameRated, r->gameRateCancel, r->completedLvls))
        ShowWindow();
}

void RateWindow::ExitWindow() {
    HidePanel();
    if (SavingScript* r = SavingScript::instance) r->gameRateCancel = 1;
}

void RateWindow::RateGame() {
    if (SavingScript* r = SavingScript::instance) {
        r->gameRated = 1;
        r->SaveAllData();
    }
    ExitWindow();
    eng::Device::openAddress(MenuLinks::get("store"));
}
