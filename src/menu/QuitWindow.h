#pragma once
// "Leave the game?": yes quits, no closes the window.
#include "menu/MenuWindow.h"

class QuitWindow : public MenuWindow {
public:
    void showWindow();
    void exitWindow();
    void onBack() override { exitWindow(); }
    void exitApp();
};
