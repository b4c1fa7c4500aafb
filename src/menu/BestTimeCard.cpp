/*
 * Fills one card from the record by its idx, and can be called again to refresh it.
 */
#include "menu/BestTimeCard.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "level_ui/TimeCounter.h"
#include "menu/MenuKit.h"
#include "progress/SavingScript.h"

void BestTimeCard::setCard() {
    SavingScript* r = SavingScript::instance;
    if (imgMedal) imgMedal->setActive(false);
    if (textLevel) textLevel->setText(menukit::tr("level") + std::to_string(idx));
    // No record, a slot past the end or a negative idx (huge once cast) gives 0, shown as dashes.
    const float best = r && size_t(idx) < r->bestTimes.size() ? r->bestTimes[size_t(idx)] : 0;
    if (textTime) textTime->setText(best > 0 ? TimeCounter::format(best) : "--:--<voffset=0.5em><size=60%> ---");
    transform().setLocalPosition({0, placeY(idx), 0});
    if (badgeBest) badgeBest->setActive(r && r->newBestScore == idx);
}
