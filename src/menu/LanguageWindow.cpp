/*
 * Hands the picked code on, then asks the settings window to close the panel.
 */
#include "menu/LanguageWindow.h"

#include "menu/LanguageChoice.h"
#include "menu/SettingsWindow.h"

void LanguageWindow::choose(const char* code) {
    LanguageChoice::choose(code);
    if (SettingsWindow::Instance) SettingsWindow::Instance->languageWindowClose();
}
