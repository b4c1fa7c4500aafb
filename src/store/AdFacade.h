#pragma once
// The one way game code asks for a rewarded video, and the place that turns a
// video watched to the end into its reward (assets/config/store.json's
// placements). A tap starts a 2-second block while a video is ready, so a
// second tap is ignored. Each request can grant once: a second report of the
// same end, an end that arrives after the scene changed, or one while the
// reward window is already up grants nothing.
//
// The level windows' interstitial request is only cleared after the next
// scene load; no interstitial is ever shown.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "services/RewardedVideoService.h"

class AdFacade : public eng::Component {
public:
    static inline AdFacade* Instance = nullptr;
    static constexpr float kBlockSeconds = 2;

    std::string activerADPlacement;
    bool rewardedButtonBlocked = false;

    // The service the facade will use ("off", "house", "scripted:FILE"), set by
    // the command line before the long-lived objects are made.
    static void choose(std::string choice) { s_choice = std::move(choice); }
    static const std::string& choice() { return s_choice; }
    // Made here: the long-lived facade with the chosen service (content errors throw).
    static AdFacade& create();

    void showRewardedVideo(const std::string& placement);
    // The completion entry: grants the placement's reward.
    void showCompletedVideo(const std::string& placement);
    void rewardedCollectReward();
    bool isAnyRewardedLoaded() const;
    void showInterStitial();

    RewardedVideoService* service() const { return m_service.get(); }
    void setService(std::unique_ptr<RewardedVideoService> s) { m_service = std::move(s); }
    // Up now, or closed during this frame (its back key press is spent).
    bool videoShowing() const;
    // The player took a reward (the reward window's claim, a revive).
    void noteGranted();
    int64_t requests() const { return m_requests; }
    int64_t completed() const { return m_completed; }
    int64_t granted() const { return m_granted; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void videoEnded(uint64_t request, uint64_t scene, const std::string& placement, RewardedVideoService::Outcome o);
    void holdGame(bool on);

    static inline std::string s_choice;
    std::unique_ptr<RewardedVideoService> m_service;
    uint64_t m_lastRequest = 0, m_lastEnded = 0, m_sceneLoads = 0;
    uint64_t m_sceneSub = 0;
    int m_report = 0;
    int64_t m_requests = 0, m_completed = 0, m_granted = 0;
    bool m_holding = false;
    int64_t m_endedFrame = -1;
    float m_musicBefore = 1;
};
