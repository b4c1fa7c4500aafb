/*
 * Switches the badge off at start unless enough levels are done; a missing record counts as none.
 */
#include "store/FreeCoinsOffer.h"

#include "engine/GameObject.h"
#include "progress/SavingScript.h"

void FreeCoinsOffer::onStart() {
    const SavingScript* r = SavingScript::instance;
    if (!shouldShow(r ? r->completedLvls : 0)) gameObject().setActive(false);
}
