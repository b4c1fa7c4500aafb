/*
 * Shows a countdown or a waiting gift in two places and pays the gift out. The record holds the
 * timer, kind and value; updateTimerTxt derives every label, picture and the claim button from
 * them, so it runs after each timer event, language change, opening and claim. claim pays, sets up
 * the next gift and restarts the timer before it redraws and saves.
 */
#include "menu/GiftWindow.h"

#include <cstdio>

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/MenuKit.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"
#include "progress/Tally.h"

void GiftWindow::onCreate() { MenuWindow::onCreate(); }

void GiftWindow::onStart() {
    unactivePanel();
    updateTimerTxt();
}

void GiftWindow::onEnable() {
    // Both callbacks capture this, so onDisable has to remove them with the ids kept here.
    m_sub = SavingScript::giftTimerEvent.add([this] { updateTimerTxt(); });
    m_languageSub = eng::Localization::languageChanged().add([this] { updateTimerTxt(); });
}
void GiftWindow::onDisable() {
    SavingScript::giftTimerEvent.remove(m_sub);
    eng::Localization::languageChanged().remove(m_languageSub);
}

// Splits seconds into hours, minutes and seconds, padded to two digits: 3725 gives 01:02:05.
std::string GiftWindow::timeText(int t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t / 3600, (t % 3600) / 60, t % 60);
    return buf;
}

void GiftWindow::updateTimerTxt() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    const int t = r->timerGift;
    // Zero or less counts as ready, so a timer that has run past zero still offers the gift.
    const bool ready = t <= 0;
    if (textTimerWindow) textTimerWindow->setText(ready ? "+" + std::to_string(r->giftValue) : timeText(t));
    if (textTimerHud) textTimerHud->setText(ready ? menukit::tr("GIFT!") : timeText(t));
    if (buttonClaim) buttonClaim->interactable = ready;
    if (imgGift) imgGift->setActive(!ready);
    if (imgCoins) imgCoins->setActive(ready && r->giftIdx == 0);
    if (imgCarrots) imgCarrots->setActive(ready && r->giftIdx == 1);
}

void GiftWindow::claim() {
    SavingScript* r = SavingScript::instance;
    if (!r || r->timerGift > 0) return;  // a second press in the same frame finds the timer running
    Tally::add(r->giftIdx == 0 ? r->coins : r->carrots, r->giftValue);
    // The kind flips only after the payment above has used it; 0 pays coins and the other value
    // carrots.
    r->giftIdx = r->giftIdx == 0 ? 1 : 0;
    r->timerGift = kGiftSeconds;
    AudioHooks::sfx("gift");
    r->giftValue = eng::Random::range(10, 40);
    updateTimerTxt();
    r->saveAllData();
    if (WorldMap::Instance) WorldMap::Instance->updateCoinsText();
}

void GiftWindow::showWindow() {
    if (WorldMap::Instance) WorldMap::Instance->giftPanelOpen = true;
    updateTimerTxt();
    showPanel();
}

void GiftWindow::exitWindow() {
    if (WorldMap::Instance) {
        WorldMap::Instance->giftPanelOpen = false;
        WorldMap::Instance->updateCoinsText();
    }
    hidePanel();
}
