/*
 * Sells one piece of furniture for carrots; a button whose piece is already owned hides itself at
 * the start, and buy() refuses it too.
 */
#include "village/FurnitureButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "progress/SavingScript.h"
#include "village/FurnishingRoom.h"
#include "village/VillageScreen.h"

void FurnitureButton::onStart() {
    if (textPrice) textPrice->setText(std::to_string(price) + " <sprite=2>");
    if (FurnishingRoom::Instance && FurnishingRoom::Instance->bought(idx)) gameObject().setActive(false);
}

void FurnitureButton::buy() {
    SavingScript* r = SavingScript::instance;
    FurnishingRoom* room = FurnishingRoom::Instance;
    if (!r || !room || room->bought(idx)) return;
    if (r->carrots < price) {
        VillageScreen::shortOfCarrots(price - r->carrots);
        return;
    }
    // Pay first: unlockFurniture() refreshes the carrot counter and saves, so both must already
    // see the lowered amount.
    r->carrots -= price;
    room->unlockFurniture(idx);
    gameObject().setActive(false);
}
