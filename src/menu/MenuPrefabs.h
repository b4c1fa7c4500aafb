#pragma once
// The menu scenes' map classes ("MapPath", "MapFlag", "MapLock", "MapBunny",
// "MapHand", "WorldMap", "MenuCamera", "Preloader", "TitleOverlay") and the
// scene builders that load a menu map and put its
// screen (HUD, windows, title) on top.
#include <filesystem>

namespace eng {
class GameObject;
}
class MessageBox;

void registerMenuPrefabs();
// Each loads its map into the active scene, then builds the screen. Content
// errors (a flag list that is not 0-51 in road order, a lock index outside
// 0-6, a missing term) throw eng::ContentError.
void buildWorldMapScene(const std::filesystem::path& map);
void buildVillageScene(const std::filesystem::path& map);
// The long-lived loading screen (once, before the first scene).
void createLoadingScreen();
// The game's message box on a screen's canvas, on top of what the canvas holds
// (the map builds its own; the village makes one when it first has something to say).
MessageBox& buildMessageWindow(eng::GameObject& canvas);
