#pragma once
// The level's HUD and windows as one prefab built into the active scene, and
// the map classes of this module ("TutorialWindow", "BackgroundMusic").
namespace eng {
class GameObject;
}

// Adds the map classes to the prefab factory.
void registerLevelUiPrefabs();
// Builds the level canvas with the HUD, the timer and the five panels (and the
// record's report) into the active scene; returns the canvas object.
eng::GameObject& buildLevelUi();
