#include "level/pickups/Coin.h"

#include "engine/GameObject.h"
#include "level/LevelContentHooks.h"
#include "platformer/GameHooks.h"

void Coin::DestroyCoin() { gameObject().setActive(false); }

void Coin::Count() { LevelContentHooks::call(LevelContentHooks::AddCoin); }

void Coin::AfterCollect() { GameHooks::call(GameHooks::PlaySFX, std::string("获得金币2"), 1.0f, 0.0f, 0.0f, false); }
