#pragma once
// "Leave the game?": yes quits, no closes the window.
#include "menu/MenuWindow.h"

class QuitWindow : public MenuWindow {
public:
    void ShowWindow();
    void ExitWindow();
    void OnBack() override { ExitWindow(); }
    void ExitApp();
};
