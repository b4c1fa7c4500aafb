/*
 * Sells one house site to the player. setWindow() binds the window to a HouseSite and fills in its
 * texts, so it has to run before buttonBuyBuilding(), which does nothing without a bound house.
 * The purchase takes the coins here, and the house's own buyBuilding() then raises the level and
 * starts production without touching the coins.
 */
#include "village/BuildWindow.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"
#include "progress/SavingScript.h"
#include "village/HouseSite.h"
#include "village/VillageController.h"
#include "village/VillageScreen.h"

void BuildWindow::onCreate() {
    VillageWindow::onCreate();
    Instance = this;
}

void BuildWindow::onUpdate() {
    VillageWindow::onUpdate();
    if (isShown() && eng::Input::submitPressed()) buttonBuyBuilding();
}

void BuildWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BuildWindow::setWindow(HouseSite& house) {
    controller = &house;
    if (textButtonBuy) textButtonBuy->setText(std::to_string(house.buildPrice()) + " <sprite=0>");
    if (textUpgradeChicks) textUpgradeChicks->setText("+" + std::to_string(house.lvl + 1) + " <sprite=1>");
    if (textUpgradeDiamonds) textUpgradeDiamonds->setText("+" + std::to_string(house.lvl + 1) + " <sprite=2>");
    if (textTitle) textTitle->setText(house.displayName());
}

// A house already built is refused, so a second press cannot charge again.
void BuildWindow::buttonBuyBuilding() {
    SavingScript* r = SavingScript::instance;
    if (!controller || !r || !isShown() || controller->builded) return;
    const int price = controller->upgradePrice;
    if (controller->idx != 0) {
        if (r->coins < price) {
            VillageScreen::shortOfCoins(price - r->coins);
            return;
        }
        r->coins -= price;
    } else {
        // Mirrors HouseSite::buildPrice() for idx 0: at a price of 20, a player with 12 coins pays
        // 12 and is left with 0.
        r->coins = r->coins >= price ? r->coins - price : 0;
    }
    controller->buyBuilding();
    if (VillageController::Instance) VillageController::Instance->countMaxChicks();
    exit();
    if (controller->buttonPlus) controller->buttonPlus->setActive(false);
    if (VillageScreen::Instance) VillageScreen::Instance->updateTexts();
}
