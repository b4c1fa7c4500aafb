#include "level/pickups/Coin.h"

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "level/LevelContentHooks.h"

void Coin::destroyCoin() { gameObject().setActive(false); }

void Coin::count() { LevelContentHooks::call(LevelContentHooks::AddCoin); }

namespace {
const std::string kChime("获得金币2");
}

// The chime is read when the level is built, not at the first coin taken.
void Coin::preload() { AudioHooks::call(AudioHooks::LoadSFX, kChime); }

void Coin::afterCollect() { AudioHooks::call(AudioHooks::PlaySFX, kChime, 1.0f, 0.0f, 0.0f, false); }

void Coin::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    Collectible::body(o, def, "coin");
    o.addComponent<Coin>();
}
