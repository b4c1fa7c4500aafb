/*
 * Sells one piece of furniture for carrots: Buy checks the balance, takes the price and leaves
 * unlocking and saving to FurnishingRoom.
 */
#include "village/FurnitureButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "progress/SavingScript.h"
#include "village/FurnishingRoom.h"
#include "village/VillageScreen.h"

void FurnitureButton::onStart() {
    if (text_price) text_price->setText(std::to_string(price) + " <sprite=2>");
    if (FurnishingRoom::Instance && FurnishingRoom::Instance->bought(idx)) gameObject().setActive(false);
}

void FurnitureButton::Buy() {
    SavingScript* r = SavingScript::instance;
    FurnishingRoom* room = FurnishingRoom::Instance;
    if (!r || !room || room->bought(idx)) return;
    if (r->carrots < price) {
        // Passes on how many carrots are missing: 30 held against a price of 50 gives 20.
        VillageScreen::ShortOfCarrots(price - r->carrots);
        return;
    }
    r->carrots -= price;
    room->UnlockFurniture(idx);
    gameObject().setActive(false);
}
