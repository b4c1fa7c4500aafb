/*
 * Declines each request before ShowRewardedVideo returns, so callers must be ready for
 * onUnavailable to run inside their own call; the completion callback is never used.
 */
#include "menu/AdFacade.h"

#include "engine/Log.h"

bool AdFacade::IsAnyRewardedLoaded() { return false; }

void AdFacade::ShowRewardedVideo(const std::string& placement, std::function<void()>, std::function<void()> onUnavailable) {
    eng::Log::info("Rewarded video not ready: " + placement);
    if (onUnavailable) onUnavailable();
}
