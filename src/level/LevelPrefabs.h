#pragma once
// Builders for the level's hazards, pick-ups, enemies and devices, by the class
// names level maps place them with. Also plugs the bunny's health into its respawn.
void registerLevelPrefabs();
