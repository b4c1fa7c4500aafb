#pragma once
// The game's one way to rewarded videos. Until the store and its advertising
// service land no video is ever ready: a request answers "not available" at
// once and grants nothing.
#include <functional>
#include <string>

class AdFacade {
public:
    static bool IsAnyRewardedLoaded();
    // Calls `onCompleted` when the video was watched to the end; `onUnavailable` otherwise.
    static void ShowRewardedVideo(const std::string& placement, std::function<void()> onCompleted,
                                  std::function<void()> onUnavailable);
};
