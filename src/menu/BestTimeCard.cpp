/*
 * Rebuilds the whole card from its index and the record, so calling SetCard again is enough to
 * refresh it after the record changes.
 */
#include "menu/BestTimeCard.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "level_ui/TimeCounter.h"
#include "menu/MenuKit.h"
#include "progress/SavingScript.h"

void BestTimeCard::SetCard() {
    SavingScript* r = SavingScript::instance;
    if (img_medal) img_medal->setActive(false);
    if (text_level) text_level->setText(menukit::tr("level") + std::to_string(idx));
    // No record, an index past the list and a level without a time all give 0, which is shown as
    // dashes.
    const float best = r && size_t(idx) < r->best_Times.size() ? r->best_Times[size_t(idx)] : 0;
    if (text_time) text_time->setText(best > 0 ? TimeCounter::Format(best) : "--:--<voffset=0.5em><size=60%> ---");
    transform().setLocalPosition({0, PlaceY(idx), 0});
    if (badge_best) badge_best->setActive(r && r->newBestScore == idx);
}
