/*
 * Hides a coin by deactivating its object, reports it through the AddCoin hook and plays a sound
 * through the shared game hooks.
 */
#include "level/Level_Collectibles_Coin.h"

#include "engine/GameObject.h"
#include "level/LevelContentHooks.h"
#include "platformer/GameHooks.h"

void Level_Collectibles_Coin::DestroyCoin() { gameObject().setActive(false); }

void Level_Collectibles_Coin::Count() { LevelContentHooks::call(LevelContentHooks::AddCoin); }

void Level_Collectibles_Coin::AfterCollect() { GameHooks::call(GameHooks::PlaySFX, std::string("获得金币2"), 1.0f, 0.0f, 0.0f, false); }
