#pragma once
// Map classes of the castle stories:
//   "ChaseCastleDialogue" (speaker: a portrait name such as "crow", linePrefix,
//     textSpeed) builds its own panel: bars, portrait and the typed line;
//   "ChaseCastleEntrance" (a trigger; boss: the ChaserBoss waiting inactive,
//     dialogueController: the dialogue above).
// A door without its boss or dialogue, or a dialogue without its portraits, is a
// content error naming the map and the object.
void registerStoryPrefabs();
