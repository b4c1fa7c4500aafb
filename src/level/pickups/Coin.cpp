#include "level/pickups/Coin.h"

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "level/LevelContentHooks.h"

void Coin::DestroyCoin() { gameObject().setActive(false); }

void Coin::Count() { LevelContentHooks::call(LevelContentHooks::AddCoin); }

void Coin::AfterCollect() { AudioHooks::call(AudioHooks::PlaySFX, std::string("获得金币2"), 1.0f, 0.0f, 0.0f, false); }
