/*
 * Pays out a tray slot once: collect() skips a slot already taken, then lowers the tray's count
 * and adds 2 food, while setCollected() changes only the flag and the look.
 */
#include "village/FoodSlot.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "progress/SavingScript.h"
#include "village/FoodTray.h"
#include "progress/Tally.h"

void FoodSlot::setCollected(bool on) {
    collected = on;
    if (auto* a = gameObject().getComponent<eng::Animator>()) a->play(on ? "foodslot_collect" : "foodslot_idle", 0, 0);
    if (auto* img = gameObject().getComponent<eng::Image>()) img->color.a = on ? 0.25f : 1.0f;
}

void FoodSlot::collect() {
    if (collected) return;
    setCollected(true);
    if (tray) --tray->activeFoods;
    if (SavingScript* r = SavingScript::instance) Tally::add(r->food, 2);
}
