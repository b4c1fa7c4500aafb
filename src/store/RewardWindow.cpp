/*
 * Fills one popup for the reward type it is given and pays that reward out on the claim press.
 * showReward records the type and arms a single claim; buttonClaim reads the type back, adds a
 * pack to the record or hands the work to the window concerned, then hides the panel. The pictures
 * are cleared later by a delayed call to resetContent, which is reached by its bound name.
 */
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
    // buttonClaim schedules this by name, so the string here and the one given to invoke must stay
    // the same.
    bindMethod("ResetContent", [this] { resetContent(); });
}

void RewardWindow::onStart() {
    unactivePanel();
    resetContent();
}

void RewardWindow::onDestroy() {
    // The check keeps a window that is destroyed late from clearing the pointer of a newer one.
    if (Instance == this) Instance = nullptr;
}

void RewardWindow::showReward(const std::string& header, const std::string& message, const std::string& rewardType) {
    showPanel();  // cancels a hide or a reset still pending
    actualRewardType = rewardType;
    m_claimed = false;
    showText(textAmount1, true);
    showText(textAmount2, true);
    if (rewardType == "carrots_doubler") {
        showText(textAmount1, false);
        showText(textAmount2, false);
        show(carrotDoublerAnim, true);
    } else if (rewardType == "coins_pack") {
        showText(textAmount2, false);
        show(coinAnim, true);
        if (textAmount1) textAmount1->setText("<color=#FFCE3B>+" + std::to_string(StoreConfig::get().coinsPack) + "</color>");
    } else if (rewardType == "carrots_pack") {
        showText(textAmount1, false);
        show(carrotAnim, true);
        if (textAmount2) textAmount2->setText("<color=#FFAB67>+" + std::to_string(StoreConfig::get().carrotsPack) + "</color>");
    } else if (rewardType == "unlock_lvl") {
        showText(textAmount1, false);
        showText(textAmount2, false);
        show(unlockLvlAnim, true);
    }
    if (textHeader) textHeader->setText(header);
    if (textMessage) textMessage->setText(message);
}

void RewardWindow::buttonClaim() {
    // One claim per reward: a second press while the window animates out grants nothing.
    if (m_claimed || !isShown()) return;
    // Set before the grant. The flag also starts out true, so a claim does nothing until
    // showReward has armed it.
    m_claimed = true;
    eng::Log::info("RewardWindow: Claim");
    SavingScript* r = SavingScript::instance;
    const StoreConfig& config = StoreConfig::get();
    bool granted = true;
    if (actualRewardType == "carrots_doubler") {
        eng::Log::info("RewardWindow: Claim carrotsDoubler");
        // The doubler needs the victory window; without it nothing is doubled and granted turns
        // false, so the facade is not told of a reward.
        if (VictoryWindow::Instance) VictoryWindow::Instance->updateWindowX2Carrots();
        else granted = false;
    } else if (actualRewardType == "coins_pack") {
        eng::Log::info("RewardWindow: Claim coins pack");
        if (r) Tally::add(r->coins, config.coinsPack);
    } else if (actualRewardType == "carrots_pack") {
        eng::Log::info("RewardWindow: Claim carrots pack");
        if (r) Tally::add(r->carrots, config.carrotsPack);
    } else if (actualRewardType == "unlock_lvl") {
        eng::Log::info("RewardWindow: Unlock lvl");
        if (UnlockLevelWindow::Instance) UnlockLevelWindow::Instance->watchAdReward();
        else granted = false;
    } else {
        granted = false;
    }
    if (granted && AdFacade::Instance) AdFacade::Instance->noteGranted();
    if (WorldMap::Instance) WorldMap::Instance->updateCoinsText();
    hidePanel();
    // The picture stays up for 1.6 seconds while the panel hides, and is switched off after that.
    invoke("ResetContent", kResetDelay);
}

void RewardWindow::resetContent() {
    for (eng::GameObject* o : {carrotDoublerAnim, carrotAnim, coinAnim, unlockLvlAnim}) show(o, false);
}
