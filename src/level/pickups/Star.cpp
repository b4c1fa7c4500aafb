/*
 * Tells the AddStar hook that a star was taken, and removes a star by deactivating its object.
 */
#include "level/pickups/Star.h"

#include "engine/GameObject.h"
#include "level/LevelContentHooks.h"

void Star::DestroyStar() { gameObject().setActive(false); }

void Star::Count() { LevelContentHooks::call(LevelContentHooks::AddStar); }
