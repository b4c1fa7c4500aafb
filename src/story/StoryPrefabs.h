#pragma once
// Map classes of the castle stories:
//   "ChaseCastleDialogue" (speaker: a portrait name such as "crow", linePrefix,
//     textSpeed) builds its own panel: bars, portrait and the typed line;
//   "ChaseCastleEntrance" (a trigger; boss: the ChaserBoss waiting inactive,
//     dialogueController: the dialogue above).
//   "WormCastleDialogue" (speaker "grub", linePrefix, textSpeed, roomView "x,y",
//     roomViewSize, bossMusic) with its own panel;
//   "WormCastleEntrance" (a trigger; boss: the WormEnemy, dialogueController,
//     doors: a CastleDoor, lockTile_0, lockTile_1, ...: LockTiles, roomView,
//     lockViewSize) with the boss's life bar; the worm's death is the defeat;
//   "CastleDoor" (solid, drawn open or shut) and "LockTile" (solid, crumbles).
// A door without its boss, dialogue, doors or locks, or a dialogue without its
// portraits, is a content error naming the map and the object. Each class reads
// its own properties in its static build; a dialogue also reads its story file.
void registerStoryPrefabs();
