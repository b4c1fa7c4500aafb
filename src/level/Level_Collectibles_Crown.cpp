/*
 * Turns the crown's ray sprite every frame and records the pick-up in the save script's crown
 * list.
 */
#include "level/Level_Collectibles_Crown.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "progress/SavingScript.h"

void Level_Collectibles_Crown::DestroyCrown() { gameObject().setActive(false); }

void Level_Collectibles_Crown::onStart() {
    Level_Collectible::onStart();
    savingScript = SavingScript::instance;
}

void Level_Collectibles_Crown::onUpdate() {
    if (sunRay) sunRay->setLocalRotation(sunRay->localRotation() + rotationSpeed * eng::Time::deltaTime());
}

void Level_Collectibles_Crown::Count() {
    // Looked up again in case no save script existed at start; without one the pick-up goes
    // unrecorded.
    if (!savingScript) savingScript = SavingScript::instance;
    if (!savingScript) return;
    auto& crowns = savingScript->crownsUnlocked;
    // The sign is tested first, because a negative idx cast to size_t would become huge.
    if (idx < 0 || size_t(idx) >= crowns.size()) {
        eng::Log::info("This crown's idx " + std::to_string(idx) + " is outside the record's crown list");
        return;
    }
    crowns[size_t(idx)] = 1;
}
