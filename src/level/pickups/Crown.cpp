/*
 * Builds a crown with a turning ray and, when it is collected, marks its entry in the record's
 * crown list. The record is looked up at start and again on collection if it was not there yet.
 */
#include "level/pickups/Crown.h"

#include <string>

#include "audio/AudioHooks.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "progress/SavingScript.h"

void Crown::destroyCrown() { gameObject().setActive(false); }

void Crown::onStart() {
    Collectible::onStart();
    savingScript = SavingScript::instance;
}

void Crown::onUpdate() {
    // Scaling by frame time makes the turn independent of frame rate: the default speed adds 5 to
    // the angle per second.
    if (sunRay) sunRay->setLocalRotation(sunRay->localRotation() + rotationSpeed * eng::Time::deltaTime());
}

void Crown::count() {
    AudioHooks::sfx("crown");
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript) return;
    auto& crowns = savingScript->crownsUnlocked;
    // A list of three crowns accepts idx 0 to 2. The sound has already played when an idx is
    // refused.
    if (idx < 0 || size_t(idx) >= crowns.size()) {
        eng::Log::info("This crown's idx " + std::to_string(idx) + " is outside the record's crown list");
        return;
    }
    // Setting 1 rather than adding keeps the entry the same if this crown is counted again.
    crowns[size_t(idx)] = 1;
}

void Crown::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::GameObject& ray = eng::kit::child(o, "sunRay");
    eng::kit::look(ray, "anim/crown_sunray.anim.json", 1);
    Collectible::body(o, def, "crown");
    auto& c = o.addComponent<Crown>();
    fields().read(p, c);
    c.sunRay = &ray.transform();
}

const eng::FieldTable<Crown>& Crown::fields() {
    static const eng::FieldTable<Crown> table{{"idx", &Crown::idx}, {"rotationSpeed", &Crown::rotationSpeed}};
    return table;
}
