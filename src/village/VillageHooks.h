#pragma once
// Slots from the village into the menus beside it (the menu camera, the message
// box, the loading screen, the store, the ad facade, the games service) that the
// app fills. An empty slot falls back to what keeps the village playable.
#include <functional>
#include <string>

#include "engine/Math.h"

namespace eng {
class GameObject;
}

struct VillageHooks {
    // Menu camera: glide to a stop (-3..3), one stop left/right, or an instant
    // position with the instant-move flag.
    static inline std::function<void(int)> MoveCameraToStop;
    static inline std::function<void(bool left)> MoveCameraStep;
    static inline std::function<void(eng::Vec2)> MoveCameraInstant;
    // MessageSystem.showMessage(header, message, showExitButton).
    static inline std::function<void(const std::string&, const std::string&, bool)> ShowMessage;
    // Scene change through the loading screen, the music kept.
    static inline std::function<void(int)> LoadScene;
    // The store's windows on the village canvas (the store and its reward window).
    static inline std::function<void(eng::GameObject& canvas)> BuildStoreWindows;
    // Store.showStore(); empty until the store exists (then a short purse shows a message).
    static inline std::function<void()> ShowStore;
    // The back key while the store is up closes it.
    static inline std::function<void()> CloseStore;
    // ADSController.showRewardedVideo(placement): the ad facade grants what the
    // placement names when the video was watched, and says so when none is ready.
    static inline std::function<void(const std::string&)> ShowRewardedVideo;
    // SystemAchievements.reportAchievement(id).
    static inline std::function<void(const std::string&)> ReportAchievement;
    // The title overlay covers the village: its screen takes no input.
    static inline std::function<bool()> TitleUp;
    // The message box is up (or going): the back key is its own, not the village's.
    static inline std::function<bool()> MessageUp;
    // MainMenuAnimationController.backButtonInIdle(): the title comes back.
    static inline std::function<void()> BackToTitle;

    static void clear() {
        MoveCameraToStop = nullptr;
        MoveCameraStep = nullptr;
        MoveCameraInstant = nullptr;
        ShowMessage = nullptr;
        LoadScene = nullptr;
        BuildStoreWindows = nullptr;
        ShowStore = nullptr;
        CloseStore = nullptr;
        ShowRewardedVideo = nullptr;
        ReportAchievement = nullptr;
        TitleUp = nullptr;
        MessageUp = nullptr;
        BackToTitle = nullptr;
    }
};
