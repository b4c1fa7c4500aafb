#pragma once
// Slots from the menus into pieces beside them (the story's intro, the store)
// that the app fills; an empty slot falls back to what that piece would end with.
#include <functional>
#include <string>

namespace eng {
class GameObject;
}
class WorldMap;

struct MenuHooks {
    // Cutscene_intro.startIntro(): the intro of the first run. Without one the
    // title goes straight on to the world map, as the intro does when it ends.
    static inline std::function<void()> StartIntro;

    // The ad facade: ask for a rewarded video by placement; is one ready now.
    static inline std::function<void(const std::string& placement)> ShowRewardedVideo;
    static inline std::function<bool()> IsAnyRewardedLoaded;
    // A full-screen video is up: the map takes no keys or taps under it.
    static inline std::function<bool()> VideoShowing;
    // The store's windows on the map (store, rewards, skins, crown board), built
    // on the map's canvas after its own windows.
    static inline std::function<void(eng::GameObject& canvas, eng::GameObject& hud, WorldMap& map)> BuildMapWindows;
    // The back key on the map with the skins panel up and no window over it.
    static inline std::function<void()> CloseSkinsPanel;
    // The games service's leaderboard screen, for the best-times board: open it on
    // a level; is it up (the back key closes it as the top window).
    static inline std::function<void(int level)> ShowLeaderboard;
    static inline std::function<bool()> LeaderboardUp;

    // The village's own screen over its map (the title hides it while it is up).
    static inline std::function<eng::GameObject*()> BuildVillageScreen;

    static void clear() {
        StartIntro = nullptr;
        ShowRewardedVideo = nullptr;
        IsAnyRewardedLoaded = nullptr;
        VideoShowing = nullptr;
        BuildMapWindows = nullptr;
        CloseSkinsPanel = nullptr;
        ShowLeaderboard = nullptr;
        LeaderboardUp = nullptr;
        BuildVillageScreen = nullptr;
    }
};
