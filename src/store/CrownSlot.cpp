/*
 * Shows a crown in one of three states, 0 locked, 1 ready to claim and 2 claimed, and turns a
 * ready one into a claimed one. The board sets idx first, since a claim uses it to find the crown
 * in the record.
 */
#include "store/CrownSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "progress/SavingScript.h"
#include "store/GamesConnection.h"

void CrownSlot::setCrownState(int s) {
    state = s;
    if (label) label->setActive(s == 1);
    if (labelClaimed) labelClaimed->setActive(s == 2);
    if (labelDisabled) labelDisabled->setActive(s == 0);
    if (renCrown) renCrown->sprite = s == 0 ? spriteCrownUnactive : spriteCrownActive;
}

void CrownSlot::collectCrown() {
    SavingScript* r = SavingScript::instance;
    if (!r || idx < 0 || size_t(idx) >= r->crownsUnlocked.size() || r->crownsUnlocked[size_t(idx)] != 1) return;
    // The list may be shorter than the crown's number: with 3 entries and idx 5 it grows to 6, the
    // new ones unclaimed.
    if (r->crownsCollected.size() <= size_t(idx)) r->crownsCollected.resize(size_t(idx) + 1, 0);
    if (r->crownsCollected[size_t(idx)] != 0) return;
    r->crownsCollected[size_t(idx)] = 1;
    if (GamesConnection::instance) GamesConnection::instance->checkCrownAchievement(idx);
    setCrownState(2);
}
