#include "camera/BackgroundRotation.h"

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void BackgroundRotation::onStart() { AudioHooks::call(AudioHooks::PlayMusic, std::string("休闲战斗"), 1.0f); }

void BackgroundRotation::onUpdate() {
    transform().setLocalRotation(transform().localRotation() + eng::Time::deltaTime() * 10 * speed);
}

void BackgroundRotation::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    p.read("speed", o.addComponent<BackgroundRotation>().speed);
}
