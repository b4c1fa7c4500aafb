#pragma once
// Opens the next closed level early for a rewarded video, or offers to play
// the level before it again.
#include "menu/MenuWindow.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class MapFlag;

class UnlockLevelWindow : public MenuWindow {
public:
    static inline UnlockLevelWindow* Instance = nullptr;
    MapFlag* waypointController = nullptr;
    int lvlNumber = 0;
    int price = 0;  // kept from the record's unlockPrice; neither shown nor charged
    eng::Text* textLevel = nullptr;
    eng::Button* adButton = nullptr;
    eng::GameObject *imgAd = nullptr, *imgDots = nullptr;

    void setWindow(int lvlNumber, MapFlag* flag);
    void showWindow();
    void exit();
    void onBack() override { exit(); }
    void playPreviousLevel();
    void watchAd();
    void watchAdReward();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void refreshText();
};
