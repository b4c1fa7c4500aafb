/*
 * Carries a rewarded video from the tap to its reward. A request is numbered and handed to the
 * service, whose callback reports the outcome; an end that passes the checks is turned into a
 * reward through the placement's configuration. Meanwhile the per-frame update drives the service
 * and keeps the game held, with the music lowered, for as long as a video is up. One instance
 * lives across scene loads and counts them, which is how a video that outlived its scene is
 * recognised.
 */
#include "store/AdFacade.h"

#include "audio/AudioHooks.h"
#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/services/Localization.h"
#include "level_ui/ReviveWindow.h"
#include "progress/SavingScript.h"
#include "store/RewardWindow.h"
#include "village/FoodTray.h"
#include "village/VillageScreen.h"
#include "store/StoreReport.h"
#include "store/StoreConfig.h"

namespace {

constexpr float kDuckedMusic = 0.25f;

std::string withAmount(std::string text, int amount) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(amount));
    return text;
}

}  // namespace

// A choice made on the command line wins over the configured service. The service is built before
// the game object, so an error thrown while making it leaves no facade without a service behind.
AdFacade& AdFacade::create() {
    const StoreConfig& config = StoreConfig::get();
    const std::string choice = s_choice.empty() ? config.ads : s_choice;
    auto service = RewardedVideoService::make(choice, config.houseSeconds, config.houseCards);
    auto& o = eng::GameObject::create("ADSController");
    auto& facade = o.addComponent<AdFacade>();
    facade.setService(std::move(service));
    eng::keepAcrossLoads(o);
    eng::Log::info("Rewarded videos: " + std::string(facade.service()->name()));
    return facade;
}

void AdFacade::onCreate() {
    // The first facade keeps the role; a later one destroys its own object and leaves Instance
    // alone.
    if (Instance && Instance != this) {
        eng::World::current().destroy(gameObject());
        return;
    }
    Instance = this;
}

void AdFacade::onDestroy() {
    holdGame(false);
    if (Instance == this) Instance = nullptr;
}

void AdFacade::onEnable() {
    // A duplicate awaiting destruction must not subscribe, or scene loads would also be handled by
    // it.
    if (Instance != this) return;
    m_sceneSub = eng::World::current().sceneLoaded().add([this](const eng::Scene&) {
        ++m_sceneLoads;
        if (SavingScript::instance && SavingScript::instance->interstitialRequested) showInterStitial();
    });
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        r["ads"] = {{"requests", m_requests}, {"completed", m_completed}, {"granted", m_granted},
                    {"service", m_service ? m_service->name() : "none"}};
        StoreReport::fill(r);
    });
}

void AdFacade::onDisable() {
    // The world may already be gone at shutdown, so it is asked for only if it exists. Zeroing
    // both ids makes a second disable harmless.
    if (m_sceneSub && eng::World::exists()) eng::World::current().sceneLoaded().remove(m_sceneSub);
    m_sceneSub = 0;
    if (m_report) eng::Report::removeProvider(m_report);
    m_report = 0;
}

bool AdFacade::videoShowing() const {
    return (m_service && m_service->isShowing()) || m_endedFrame == eng::Time::frameCount();
}

void AdFacade::noteGranted() {
    ++m_granted;
    AudioHooks::sfx("reward");
}

bool AdFacade::isAnyRewardedLoaded() const { return m_service && m_service->isReady(); }

void AdFacade::showRewardedVideo(const std::string& placement) {
    if (rewardedButtonBlocked || !m_service) return;
    activerADPlacement = placement;
    ++m_requests;
    // The block starts only when a video is ready, so a request that finds none can be repeated at
    // once.
    if (m_service->isReady()) {
        // The facade is passed as a parameter, not captured: a coroutine keeps its parameters in
        // its own frame, while captures would die with this temporary lambda at the first wait.
        rewardedButtonBlocked = true;
        // Real seconds: the game stands still while the video plays.
        startRoutine([](AdFacade* self) -> eng::Routine {
            co_await eng::waitRealtime(kBlockSeconds);
            self->rewardedButtonBlocked = false;
        }(this));
    }
    // Numbers start at 1, so the initial m_lastEnded of 0 matches no request. The scene count and
    // a copy of the placement travel with the callback, because the members may have changed by
    // the time the video ends.
    const uint64_t request = ++m_lastRequest;
    const uint64_t scene = m_sceneLoads;
    m_service->show([this, request, scene, placement](RewardedVideoService::Outcome o) {
        videoEnded(request, scene, placement, o);
    });
    holdGame(m_service->isShowing());
}

void AdFacade::videoEnded(uint64_t request, uint64_t scene, const std::string& placement,
                          RewardedVideoService::Outcome o) {
    // Releases the hold at once if the service is already down; otherwise onUpdate does it when
    // the service stops showing.
    if (!m_service || !m_service->isShowing()) holdGame(false);
    m_endedFrame = eng::Time::frameCount();
    if (o != RewardedVideoService::Outcome::Watched) {
        eng::Log::info(std::string("Rewarded video ") + (o == RewardedVideoService::Outcome::Closed ? "closed early" : "not shown") +
                       ": " + placement);
        return;
    }
    // One reward per request, for the scene that asked, never over a reward still on screen.
    if (request != m_lastRequest || request == m_lastEnded) return;
    // Marked as ended before the checks below, so an end refused there cannot be granted by a
    // second report. With request 3 just ended, another report for 3 stops at the test above, as
    // does a late one for 2.
    m_lastEnded = request;
    ++m_completed;
    if (scene != m_sceneLoads) {
        eng::Log::info("Rewarded video ended after its scene closed: " + placement);
        return;
    }
    if (RewardWindow::Instance && RewardWindow::Instance->isShown()) {
        eng::Log::info("Rewarded video ended while a reward is on screen: " + placement);
        return;
    }
    showCompletedVideo(placement);
}

void AdFacade::showCompletedVideo(const std::string& placement) {
    activerADPlacement = placement;
    rewardedCollectReward();
}

// Revive and food refill act at once and are counted here, provided their target exists in the
// scene. Other rewards open the reward window and are not counted here, since the player still has
// to claim them. An unknown placement or one without a reward gives nothing, but the button block
// is lifted in every case.
void AdFacade::rewardedCollectReward() {
    rewardedButtonBlocked = false;
    const StoreConfig& config = StoreConfig::get();
    const Placement* p = config.find(activerADPlacement);
    if (!p || p->reward.empty()) return;
    if (p->reward == "revive") {
        if (ReviveWindow::Instance) {
            ReviveWindow::Instance->reviveByAd();
            noteGranted();
        }
        return;
    }
    if (p->reward == "food_refill") {
        if (VillageScreen::Instance && VillageScreen::Instance->foodTray) {
            VillageScreen::Instance->foodTray->refill();
            noteGranted();
        }
        return;
    }
    if (!RewardWindow::Instance) {
        eng::Log::warning("No reward window in this scene for " + activerADPlacement);
        return;
    }
    // Rewards other than the two packs pass 0, which shows only if their message contains "{0}".
    const int amount = p->reward == "coins_pack" ? config.coinsPack : p->reward == "carrots_pack" ? config.carrotsPack : 0;
    RewardWindow::Instance->showReward(eng::Localization::get(p->header),
                                       withAmount(eng::Localization::get(p->message), amount), p->reward);
}

void AdFacade::showInterStitial() {
    if (SavingScript::instance) SavingScript::instance->interstitialRequested = false;
}

void AdFacade::onUpdate() {
    if (!m_service) return;
    // Unscaled time, because the game's own time is held while the video plays and the service's
    // clock has to go on.
    m_service->update(eng::Time::unscaledDeltaTime());
    holdGame(m_service->isShowing());
}

void AdFacade::holdGame(bool on) {
    // Only a change gets through, though onUpdate calls this every frame. With music at 0.8, the
    // hold saves 0.8 and sets 0.2; a second pass would save 0.2 as the volume to restore.
    if (on == m_holding) return;
    m_holding = on;
    eng::Time::hold(this, on);
    AudioManager* audio = AudioManager::Instance;
    if (!audio) return;
    // The music steps back while the break plays and comes back as it was.
    if (on) {
        m_musicBefore = audio->musicVolume;
        audio->setMusicVolume(m_musicBefore * kDuckedMusic);
    } else {
        audio->setMusicVolume(m_musicBefore);
    }
}
