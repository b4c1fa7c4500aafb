/*
 * Builds a star pick-up from a map object and, on collection, reports it through the AddStar hook,
 * which LevelHud answers, then plays its sound.
 */
#include "level/pickups/Star.h"

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "level/LevelContentHooks.h"

void Star::destroyStar() { gameObject().setActive(false); }

void Star::count() {
    LevelContentHooks::call(LevelContentHooks::AddStar);
    AudioHooks::sfx("star");
}

void Star::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    Collectible::body(o, def, "star");
    o.addComponent<Star>();
}
