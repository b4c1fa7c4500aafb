#include "level/pickups/Carrot.h"

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "level/LevelContentHooks.h"

void Carrot::DestroyCarrot() { gameObject().setActive(false); }

void Carrot::Count() {
    LevelContentHooks::call(LevelContentHooks::AddCarrot);
    AudioHooks::sfx("carrot");
}
