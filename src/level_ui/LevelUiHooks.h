#pragma once
// Calls from the level windows into pieces of the game that come later: the ad
// facade (rewarded videos, native slots), the games service's leaderboards, the
// loading screen, the chasing boss and the last boss's lava. An empty slot does nothing (or, for scene loads,
// loads the scene directly), so a level plays from tap to victory without them.
#include <cstdint>
#include <functional>
#include <string>

struct LevelUiHooks {
    // Ad facade: showRewardedVideo(placement) and isAnyRewardedLoaded().
    // The facade calls ReviveWindow::reviveByAd for "rewarded_revive" and
    // VictoryWindow::updateWindowX2Carrots when "carrots_doubler" is claimed.
    static inline std::function<void(const std::string& placement)> ShowRewardedVideo;
    static inline std::function<bool()> IsAnyRewardedLoaded;
    // A full-screen video is up (or closed this frame): the level takes no keys or taps.
    static inline std::function<bool()> VideoShowing;
    // Native advertisement slots of the advertising layer: "pause" and "results".
    static inline std::function<void(const std::string& slot)> RequestNativeAd;

    // Games service: a best time for the leaderboard of a level (0-50), whole milliseconds.
    static inline std::function<void(int leaderboard, int64_t milliseconds)> ReportScore;

    // Loading screen: LoadingScreenControlller.loadLevel(scene, stopMusic).
    static inline std::function<void(int scene, bool stopMusic)> LoadLevel;
    // The scene list: whether level n is in the game yet (until all of them are,
    // Next after the last one goes to the world map). Empty: every level is.
    static inline std::function<bool(int level)> LevelExists;

    // Chase levels 9 and 41: Boss_1.canMove = true and Boss_1.Respawn() at a tap.
    // (The reset at a resume is GameHooks::ResetFirstBoss.)
    static inline std::function<void()> StartFirstBoss;
    // True while a castle's dialogue runs: it cannot be interrupted, so the
    // pause button and the back key wait for it to end.
    static inline std::function<bool()> CutsceneRunning;
    // Level 50: DialogueControllerBoss4.resetLava after a revive.
    static inline std::function<void()> ResetLava;

    // Loads through the loading screen when there is one, else directly (music
    // fades out when asked, as the loading screen does).
    static void loadScene(int scene, bool stopMusic);
    static void clear();
};
