/*
 * Hides a carrot by deactivating its object and reports it through the AddCarrot hook.
 */
#include "level/Level_Collectibles_Carrot.h"

#include "engine/GameObject.h"
#include "level/LevelContentHooks.h"

void Level_Collectibles_Carrot::DestroyCarrot() { gameObject().setActive(false); }

void Level_Collectibles_Carrot::Count() { LevelContentHooks::call(LevelContentHooks::AddCarrot); }
