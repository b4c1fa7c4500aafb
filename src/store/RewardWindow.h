#pragma once
// Presents a reward that a video earned and grants it when the player claims
// it: double carrots on the victory window, a coin or carrot pack, an early
// level. The grant changes the record in memory; the next save keeps it.
#include <string>

#include "menu/MenuWindow.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class RewardWindow : public MenuWindow {
public:
    static inline RewardWindow* Instance = nullptr;
    static constexpr float kResetDelay = 1.6f;

    eng::Text *textHeader = nullptr, *textMessage = nullptr;
    eng::Text *textAmount1 = nullptr, *textAmount2 = nullptr;  // the coins line, the carrots line
    eng::GameObject *carrotDoublerAnim = nullptr, *carrotAnim = nullptr, *coinAnim = nullptr, *unlockLvlAnim = nullptr;
    std::string actualRewardType;

    void showReward(const std::string& header, const std::string& message, const std::string& rewardType);
    void buttonClaim();
    void onBack() override {}  // a reward is claimed, never dismissed
    void resetContent();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    bool m_claimed = true;
};
