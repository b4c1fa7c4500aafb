/*
 * Hides a star by deactivating its object and reports it through the AddStar hook.
 */
#include "level/Level_Collectibles_Star.h"

#include "engine/GameObject.h"
#include "level/LevelContentHooks.h"

void Level_Collectibles_Star::DestroyStar() { gameObject().setActive(false); }

void Level_Collectibles_Star::Count() { LevelContentHooks::call(LevelContentHooks::AddStar); }
