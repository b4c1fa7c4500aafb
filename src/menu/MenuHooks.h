#pragma once
// Slots from the menus into pieces beside them (the story's intro) that the
// app fills; an empty slot falls back to what that piece would end with.
#include <functional>

namespace eng {
class GameObject;
}

struct MenuHooks {
    // Cutscene_intro.StartIntro(): the intro of the first run. Without one the
    // title goes straight on to the world map, as the intro does when it ends.
    static inline std::function<void()> StartIntro;
    // The village's own screen over its map (the title hides it while it is up).
    static inline std::function<eng::GameObject*()> BuildVillageScreen;
    static void clear() {
        StartIntro = nullptr;
        BuildVillageScreen = nullptr;
    }
};
