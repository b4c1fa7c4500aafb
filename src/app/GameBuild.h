#pragma once
// The game as the engine sees it: the scenes by build index, the classes that
// maps can place, and the objects that live across every scene.
namespace app {

// Build indices of the scenes (levels from kFirstLevelScene on, as many as
// WorldTable::levelCount()).
constexpr int kStartScene = 0, kVillageScene = 1, kMapScene = 2, kFirstLevelScene = 3, kFurnishingScene = 55, kFirstTestScene = 100;

void registerScenes();
void registerPrefabs();
// Made once before the first scene, whatever scene the command line starts in.
void createLongLivedObjects();
// After the first scene is built: a run that starts straight in a level finds the
// record as the world map leaves it when its play button is pressed. From here
// on a level that cannot be built sends the player back to the world map.
void enterStartScene();

// Back to before the first scene: a level that cannot be built is an error again
// (the content check builds every scene as a start would).
void stopPlaying();

}  // namespace app
