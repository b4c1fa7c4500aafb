/*
 * Requests music once through the hook, which does nothing while the slot is empty, and turns the
 * object a little every frame.
 */
#include "camera/BackgroundRotation.h"

#include "audio/AudioHooks.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void BackgroundRotation::onStart() { AudioHooks::call(AudioHooks::PlayMusic, std::string("休闲战斗"), 1.0f); }

void BackgroundRotation::onUpdate() {
    // Scaled by frame time: speed 2 turns it by 20 per second, and a negative speed reverses it.
    transform().setLocalRotation(transform().localRotation() + eng::Time::deltaTime() * 10 * speed);
}
