#include "level/pickups/Star.h"

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "level/LevelContentHooks.h"

void Star::DestroyStar() { gameObject().setActive(false); }

void Star::Count() {
    LevelContentHooks::call(LevelContentHooks::AddStar);
    AudioHooks::sfx("star");
}
