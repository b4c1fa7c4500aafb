#pragma once
// The village screen: the coin, carrot and chick counters, the ways out (world
// map, furnishing room, back to the title), the arrows that move the camera
// from house to house, the hint of the first visit, and the pools of reward
// pop-ups that fly to the counters. It loads the village's saved state when
// the scene opens.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class FoodTray;
class RewardPopup;

class VillageScreen : public eng::Component {
public:
    static inline VillageScreen* Instance = nullptr;
    static constexpr int kWorldMapScene = 2;
    static constexpr int kFurnishingScene = 55;

    eng::Text *textCoins = nullptr, *textCarrots = nullptr, *textChicks = nullptr;
    eng::GameObject* panelUiTop = nullptr;
    eng::GameObject* panelIdle = nullptr;
    eng::CanvasGroup* cgPanelIdle = nullptr;
    eng::GameObject *carrotTemplate = nullptr, *coinTemplate = nullptr, *foodTemplate = nullptr;
    std::vector<RewardPopup*> carrotsPopups, coinPopups, foodPopups;
    eng::RectTransform* popupTargetClaimDiamonds = nullptr;
    eng::RectTransform *popupTargetCoins = nullptr, *popupTargetFood = nullptr;
    eng::GameObject* handBuyBuilding = nullptr;
    FoodTray* foodTray = nullptr;
    bool storeWindowShowed = false;

    void populateLists();
    void updateTexts();
    // The counters again, when a village screen is up.
    static void refreshTexts() {
        if (Instance) Instance->updateTexts();
    }
    void buttonPlay();
    void buttonFurnish();
    void arrowLeft();
    void arrowRight();
    // Pop-ups towards the carrot counter, one every 0.1 s; whatever the pool
    // cannot fly is credited at once.
    void spawnCarrots(int amount, int amountInOnePopup);
    int flyingPopups() const;
    // Whatever a claim sent flying is the player's whatever happens next: before
    // every save (leaving for the map or the room, the game going to the
    // background or quitting) the pop-ups land at once and their pending amounts
    // are credited, each once.
    void landPopups();
    // Coins short for a purchase: the store, or until it exists a message naming the shortfall.
    static void shortOfCoins(int missing);
    static void shortOfCarrots(int missing);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    eng::Routine spawnRoutine(std::vector<RewardPopup*>* pool, eng::RectTransform* target, int amount, int perPopup);
    bool inputBlocked() const;
    int m_report = 0;
    uint64_t m_saveSub = 0;
    std::vector<eng::RoutineId> m_spawns;
    bool m_musicStarted = false;
    std::string m_counterText;  // the counters' texts are written here, see updateTexts()
};
