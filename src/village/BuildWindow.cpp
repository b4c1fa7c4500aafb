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
    if (isShown() && eng::Input::submitPressed()) Button_BuyBuilding();
}

void BuildWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BuildWindow::SetWindow(HouseSite& house) {
    controller = &house;
    if (text_button_buy) text_button_buy->setText(std::to_string(house.BuildPrice()) + " <sprite=0>");
    if (text_upgrade_chicks) text_upgrade_chicks->setText("+" + std::to_string(house.lvl + 1) + " <sprite=1>");
    if (text_upgrade_diamonds) text_upgrade_diamonds->setText("+" + std::to_string(house.lvl + 1) + " <sprite=2>");
    if (text_title) text_title->setText(house.displayName());
}

void BuildWindow::Button_BuyBuilding() {
    SavingScript* r = SavingScript::instance;
    if (!controller || !r || !isShown() || controller->builded) return;
    const int price = controller->upgrade_price;
    if (controller->idx != 0) {
        if (r->coins < price) {
            VillageScreen::ShortOfCoins(price - r->coins);
            return;
        }
        r->coins -= price;
    } else {
        r->coins = r->coins >= price ? r->coins - price : 0;
    }
    controller->BuyBuilding();
    if (VillageController::Instance) VillageController::Instance->CountMaxChicks();
    Exit();
    if (controller->button_plus) controller->button_plus->setActive(false);
    if (VillageScreen::Instance) VillageScreen::Instance->UpdateTexts();
}
