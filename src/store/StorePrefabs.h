#pragma once
// The store's screens, made in code from the menu kit: the map's store,
// skins and crown buttons with their windows, the level's reward window,
// and the reward break drawn over everything.
namespace eng {
class GameObject;
}
class WorldMap;

namespace store {

void buildMapWindows(eng::GameObject& canvas, eng::GameObject& hud, WorldMap& map);
// The store and its reward window over the village.
void buildVillageWindows(eng::GameObject& canvas);
// A level scene's reward window (double carrots), on a canvas above the level's windows.
void buildLevelRewardWindow();
// The long-lived reward break picture of the house service.
void buildRewardBreak();

}  // namespace store
