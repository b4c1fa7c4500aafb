#pragma once
// The village and the furnishing room out of their Tiled maps: the map's
// objects (the controller, house sites, floor, sky, room pieces) become
// components here, and the screens over them are made in code.
#include <filesystem>
#include <string>

namespace eng {
class GameObject;
}

class VillageBuilder {
public:
    static void registerPrefabs();
    // After the village map is loaded: the village screen, the house panels and
    // the windows. Returns the screen's root (the title hides it while it is up).
    static eng::GameObject* buildVillageScreen();
    static void buildFurnishingRoom(const std::filesystem::path& map);
    // The test scenes' starting points, on a save folder without a saved game (a saved
    // one is played as it is); the title is off either way.
    //   "village": 12 chicks at the door, 300 coins, 100 carrots, five levels done.
    //   "village_grown": 30 levels done, seven houses at every stage, 60 chicks, cycles about to finish.
    //   "room": 700 carrots to furnish with.
    static void seedTestVillage(const std::string& kind);
};
