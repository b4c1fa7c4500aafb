#include "store/RewardWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "level_ui/VictoryWindow.h"
#include "menu/UnlockLevelWindow.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"
#include "store/AdFacade.h"
#include "store/StoreConfig.h"
#include "progress/Tally.h"

namespace {
void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void showText(eng::Text* t, bool on) {
    if (t) t->gameObject().setActive(on);
}
}  // namespace

void RewardWindow::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
    bindMethod("ResetContent", [this] { ResetContent(); });
}

void RewardWindow::onStart() {
    UnactivePanel();
    ResetContent();
}

void RewardWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RewardWindow::ShowReward(const std::string& header, const std::string& message, const std::string& rewardType) {
    ShowPanel();  // cancels a hide or a reset still pending
    actualRewardType = rewardType;
    m_claimed = false;
    showText(text_Amount_1, true);
    showText(text_Amount_2, true);
    if (rewardType == "carrots_doubler") {
        showText(text_Amount_1, false);
        showText(text_Amount_2, false);
        show(carrotDoublerAnim, true);
    } else if (rewardType == "coins_pack") {
        showText(text_Amount_2, false);
        show(coinAnim, true);
        if (text_Amount_1) text_Amount_1->setText("<color=#FFCE3B>+" + std::to_string(StoreConfig::get().coinsPack) + "</color>");
    } else if (rewardType == "carrots_pack") {
        showText(text_Amount_1, false);
        show(carrotAnim, true);
        if (text_Amount_2) text_Amount_2->setText("<color=#FFAB67>+" + std::to_string(StoreConfig::get().carrotsPack) + "</color>");
    } else if (rewardType == "unlock_lvl") {
        showText(text_Amount_1, false);
        showText(text_Amount_2, false);
        show(unlockLvlAnim, true);
    }
    if (text_header) text_header->setText(header);
    if (text_message) text_message->setText(message);
}

void RewardWindow::Button_Claim() {
    // One claim per reward: a second press while the window animates out grants nothing.
    if (m_claimed || !isShown()) return;
    m_claimed = true;
    eng::Log::info("RewardWindow: Claim");
    SavingScript* r = SavingScript::instance;
    const StoreConfig& config = StoreConfig::get();
    bool granted = true;
    if (actualRewardType == "carrots_doubler") {
        eng::Log::info("RewardWindow: Claim carrotsDoubler");
        if (VictoryWindow::Instance) VictoryWindow::Instance->UpdateWindowX2Carrots();
        else granted = false;
    } else if (actualRewardType == "coins_pack") {
        eng::Log::info("RewardWindow: Claim coins pack");
        if (r) Tally::add(r->coins, config.coinsPack);
    } else if (actualRewardType == "carrots_pack") {
        eng::Log::info("RewardWindow: Claim carrots pack");
        if (r) Tally::add(r->carrots, config.carrotsPack);
    } else if (actualRewardType == "unlock_lvl") {
        eng::Log::info("RewardWindow: Unlock lvl");
        if (UnlockLevelWindow::Instance) UnlockLevelWindow::Instance->WatchADReward();
        else granted = false;
    } else {
        granted = false;
    }
    if (granted && AdFacade::Instance) AdFacade::Instance->noteGranted();
    if (WorldMap::Instance) WorldMap::Instance->UpdateCoinsText();
    HidePanel();
    invoke("ResetContent", kResetDelay);
}

void RewardWindow::ResetContent() {
    for (eng::GameObject* o : {carrotDoublerAnim, carrotAnim, coinAnim, unlockLvlAnim}) show(o, false);
}
