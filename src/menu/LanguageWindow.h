#pragma once
// The language panel of the settings: English or 简体中文.
#include "menu/MenuWindow.h"

class LanguageWindow : public MenuWindow {
public:
    void choose(const char* code);
};
