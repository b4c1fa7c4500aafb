/*
 * Turns its object at a steady rate scaled by the speed field, and asks the audio hook for a music
 * track when it starts.
 */
#include "camera/BackgroundRotation.h"

#include "audio/AudioHooks.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void BackgroundRotation::onStart() { AudioHooks::call(AudioHooks::PlayMusic, std::string("休闲战斗"), 1.0f); }

void BackgroundRotation::onUpdate() {
    // Scaling by the frame time keeps the rate independent of the frame rate: a speed of 3 adds 30
    // to the rotation each second.
    transform().setLocalRotation(transform().localRotation() + eng::Time::deltaTime() * 10 * speed);
}

void BackgroundRotation::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    fields().read(p, o.addComponent<BackgroundRotation>());
}

const eng::FieldTable<BackgroundRotation>& BackgroundRotation::fields() {
    static const eng::FieldTable<BackgroundRotation> table{{"speed", &BackgroundRotation::speed}};
    return table;
}
