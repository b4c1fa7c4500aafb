#pragma once
// Adds the map classes of the platformer, the level flow and the level cameras
// to the prefab factory.
void registerPlatformerPrefabs();
