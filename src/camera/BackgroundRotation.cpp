#include "camera/BackgroundRotation.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "platformer/GameHooks.h"

void BackgroundRotation::onStart() { GameHooks::call(GameHooks::PlayMusic, std::string("休闲战斗"), 1.0f); }

void BackgroundRotation::onUpdate() {
    transform().setLocalRotation(transform().localRotation() + eng::Time::deltaTime() * 10 * speed);
}
