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

    eng::Text *text_header = nullptr, *text_message = nullptr;
    eng::Text *text_Amount_1 = nullptr, *text_Amount_2 = nullptr;  // the coins line, the carrots line
    eng::GameObject *carrotDoublerAnim = nullptr, *carrotAnim = nullptr, *coinAnim = nullptr, *unlockLvlAnim = nullptr;
    std::string actualRewardType;

    void ShowReward(const std::string& header, const std::string& message, const std::string& rewardType);
    void Button_Claim();
    void OnBack() override {}  // a reward is claimed, never dismissed
    void ResetContent();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    bool m_claimed = true;
};
