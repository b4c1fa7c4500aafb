#pragma once
// Slots from the menus into pieces beside them (the story's intro) that the
// app fills; an empty slot falls back to what that piece would end with.
#include <functional>
#include <string>

struct MenuHooks {
    // Cutscene_intro.StartIntro(): the intro of the first run. Without one the
    // title goes straight on to the world map, as the intro does when it ends.
    static inline std::function<void()> StartIntro;
    // RewardWindow: shows a reward (header, message, its type) and runs
    // `onClaim` when the player takes it. Without one the menus tell the
    // reward in the message box and grant it at once.
    static inline std::function<void(const std::string& header, const std::string& message, const std::string& type,
                                      std::function<void()> onClaim)>
        ShowReward;
    static void clear() {
        StartIntro = nullptr;
        ShowReward = nullptr;
    }
};
