/*
 * Moves one crown from ready to claimed in the save record, passes its number to the achievement
 * report and redraws the slot to match.
 */
#include "store/CrownSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "progress/SavingScript.h"
#include "store/GamesConnection.h"

void CrownSlot::SetCrownState(int s) {
    state = s;
    if (label) label->setActive(s == 1);
    if (label_claimed) label_claimed->setActive(s == 2);
    if (label_disabled) label_disabled->setActive(s == 0);
    if (ren_crown) ren_crown->sprite = s == 0 ? sprite_crown_unactive : sprite_crown_active;
}

void CrownSlot::CollectCrown() {
    SavingScript* r = SavingScript::instance;
    if (!r || idx < 0 || size_t(idx) >= r->crownsUnlocked.size() || r->crownsUnlocked[size_t(idx)] != 1) return;
    // The collected list can be shorter than the unlocked one: with 3 entries and idx 5 it grows
    // to 6, the new ones 0.
    if (r->crownsCollected.size() <= size_t(idx)) r->crownsCollected.resize(size_t(idx) + 1, 0);
    if (r->crownsCollected[size_t(idx)] != 0) return;
    r->crownsCollected[size_t(idx)] = 1;
    if (GamesConnection::instance) GamesConnection::instance->CheckCrownAchievement(idx);
    SetCrownState(2);
}
