#pragma once
// The crown board of the world map: every crown's slot, claimed crowns
// reported to the games service again each time it opens (claims made
// offline reach it later), and the service's achievements screen.
#include <vector>

#include "menu/MenuWindow.h"

class CrownSlot;

class CrownBoard : public MenuWindow {
public:
    static inline CrownBoard* Instance = nullptr;
    std::vector<CrownSlot*> crownControllers;

    void showWindow();
    void exitWindow();
    void onBack() override { exitWindow(); }
    void checkCrowns();
    void showGamesScreen();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};
