#pragma once
// The rate request of the world map: shown at map start once five levels are
// done, and after a "later" again only at the start of each new world.
#include "menu/MenuWindow.h"

class RateWindow : public MenuWindow {
public:
    static inline RateWindow* Instance = nullptr;
    // Whether the map should ask, from the record's fields.
    static bool shouldShow(int gameRated, int gameRateCancel, int completedLvls);
    void showWindow() { showPanel(); }
    void exitWindow();
    void onBack() override { exitWindow(); }
    void rateGame();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};
