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
    eng::Image *image_music = nullptr, *image_sound = nullptr;
    eng::Text *text_version = nullptr, *text_language = nullptr;

    void ShowWindow();
    void ExitWindow();
    void OnBack() override { ExitWindow(); }
    void UpdateVersionTxt();
    void UpdateLanguageTxt();
    void SetVolumeTogglesOnStart();
    void SetMusicVolume();
    void SetSFXVolume();
    void LanguageWindowOpen();
    void LanguageWindowClose();
    void OpenURL(const std::string& key);
    void Mail();
    void Twitter();
    bool languageOpen() const;

    // The build's version, as the settings show it.
    static std::string Version();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void ShowToggle(eng::Image* image, bool muted, const char* on, const char* off);
    int m_languageSub = 0;
};
