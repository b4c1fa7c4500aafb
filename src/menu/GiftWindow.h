#pragma once
// The timed gift: every six hours a handful of coins or carrots (they take
// turns). The window and the map's gift button show the time left, or the gift.
#include <string>

#include "engine/Event.h"
#include "menu/MenuWindow.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class GiftWindow : public MenuWindow {
public:
    static constexpr int kGiftSeconds = 21600;
    eng::Text *textTimerWindow = nullptr, *textTimerHud = nullptr;
    eng::Button* buttonClaim = nullptr;
    eng::GameObject *imgGift = nullptr, *imgCoins = nullptr, *imgCarrots = nullptr;

    void showWindow();
    void exitWindow();
    void onBack() override { exitWindow(); }
    void updateTimerTxt();
    void claim();
    // "05:59:59" for a time left in seconds.
    static std::string timeText(int seconds);

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    unsigned long long m_sub = 0;
    eng::Event<>::Id m_languageSub = 0;
};
