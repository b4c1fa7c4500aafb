#pragma once
// Plugs the bunny's sprite, animations and dusts, and the sprites and
// animations of the level's objects, into the platformer's and the level's
// presentation slots.
void installPresentationHooks();
