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
    UnactivePanel();
    UpdateTimerTxt();
}

void GiftWindow::onEnable() {
    m_sub = SavingScript::giftTimerEvent.add([this] { UpdateTimerTxt(); });
    m_languageSub = eng::Localization::languageChanged().add([this] { UpdateTimerTxt(); });
}
void GiftWindow::onDisable() {
    SavingScript::giftTimerEvent.remove(m_sub);
    eng::Localization::languageChanged().remove(m_languageSub);
}

std::string GiftWindow::TimeText(int t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t / 3600, (t % 3600) / 60, t % 60);
    return buf;
}

void GiftWindow::UpdateTimerTxt() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    const int t = r->timerGift;
    const bool ready = t <= 0;
    if (text_timer_window) text_timer_window->setText(ready ? "+" + std::to_string(r->giftValue) : TimeText(t));
    if (text_timer_hud) text_timer_hud->setText(ready ? menukit::tr("GIFT!") : TimeText(t));
    if (button_claim) button_claim->interactable = ready;
    if (img_gift) img_gift->setActive(!ready);
    if (img_coins) img_coins->setActive(ready && r->giftIdx == 0);
    if (img_carrots) img_carrots->setActive(ready && r->giftIdx == 1);
}

void GiftWindow::Claim() {
    SavingScript* r = SavingScript::instance;
    if (!r || r->timerGift > 0) return;  // a second press in the same frame finds the timer running
    Tally::add(r->giftIdx == 0 ? r->coins : r->carrots, r->giftValue);
    r->giftIdx = r->giftIdx == 0 ? 1 : 0;
    r->timerGift = kGiftSeconds;
    AudioHooks::sfx("gift");
    r->giftValue = eng::Random::range(10, 40);
    UpdateTimerTxt();
    r->SaveAllData();
    if (WorldMap::Instance) WorldMap::Instance->UpdateCoinsText();
}

void GiftWindow::ShowWindow() {
    if (WorldMap::Instance) WorldMap::Instance->giftPanelOpen = true;
    UpdateTimerTxt();
    ShowPanel();
}

void GiftWindow::ExitWindow() {
    if (WorldMap::Instance) {
        WorldMap::Instance->giftPanelOpen = false;
        WorldMap::Instance->UpdateCoinsText();
    }
    HidePanel();
}
