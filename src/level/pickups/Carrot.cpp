/*
 * Gives Collectible a carrot's look, count and sound; the base calls count once, on the first
 * touch, and hides the object a second later.
 */
#include "level/pickups/Carrot.h"

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "level/LevelContentHooks.h"

void Carrot::destroyCarrot() { gameObject().setActive(false); }

void Carrot::count() {
    LevelContentHooks::call(LevelContentHooks::AddCarrot);
    AudioHooks::sfx("carrot");
}

void Carrot::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    Collectible::body(o, def, "carrot");
    o.addComponent<Carrot>();
}
