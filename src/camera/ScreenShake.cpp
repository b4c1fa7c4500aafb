/*
 * Jolts the current instance about a stored position until an end time, then puts it back. The
 * static call records that position and replaces the routines the instance was running.
 */
#include "camera/ScreenShake.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

ScreenShake* ScreenShake::instance = nullptr;

void ScreenShake::onCreate() { instance = this; }

void ScreenShake::onDestroy() {
    // A later instance may have taken the pointer over, and must keep it.
    if (instance == this) instance = nullptr;
}

void ScreenShake::shake(float duration, float amount) {
    eng::Log::info("SHAKE");
    if (!instance) return;
    // A shake during a shake starts again from where the object is now.
    instance->originalPos = instance->transform().position();
    instance->stopAllRoutines();
    instance->startRoutine(instance->shake(eng::Time::timeExact() + duration, amount));
}

eng::Routine ScreenShake::shake(double end, float amount) {
    while (eng::Time::timeExact() < end) {
        eng::Vec3 r;
        // Draws again until the point lies within the unit ball, so the offset is never longer
        // than amount: (1, 1, 0) has squared length 2 and is rejected.
        do {
            r = {eng::Random::range(-1.0f, 1.0f), eng::Random::range(-1.0f, 1.0f), eng::Random::range(-1.0f, 1.0f)};
        } while (r.x * r.x + r.y * r.y + r.z * r.z > 1);
        transform().setPosition(originalPos + r * amount);
        co_await eng::nextFrame();
    }
    transform().setPosition(originalPos);
}
