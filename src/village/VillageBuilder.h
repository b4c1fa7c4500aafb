#pragma once
// The village and the furnishing room out of their Tiled maps: the map's
// objects (the controller, house sites, floor, sky, room pieces) become
// components here, and the screens over them are made in code.
#include <filesystem>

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
};
