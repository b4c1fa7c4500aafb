#pragma once
// Settings: music and sound switches (they mute at once), the language panel,
// the version, and the links (store page, support mail, social page).
#include <string>

#include "menu/MenuWindow.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class LanguageWindow;

class SettingsWindow : public MenuWindow {
public:
    static inline SettingsWindow* Instance = nullptr;
    LanguageWindow* languagePanel = nullptr;
    eng::Image *imageMusic = nullptr, *imageSound = nullptr;
    eng::Text *textVersion = nullptr, *textLanguage = nullptr;

    void showWindow();
    void exitWindow();
    void onBack() override { exitWindow(); }
    void updateVersionTxt();
    void updateLanguageTxt();
    void setVolumeTogglesOnStart();
    void setMusicVolume();
    void setSfxVolume();
    void languageWindowOpen();
    void languageWindowClose();
    void openUrl(const std::string& key);
    void mail();
    void openSocialPage();
    bool languageOpen() const;

    // The build's version, as the settings show it.
    static std::string version();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void showToggle(eng::Image* image, bool muted, const char* on, const char* off);
    int m_languageSub = 0;
};
