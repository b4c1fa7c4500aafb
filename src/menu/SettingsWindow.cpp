#include "menu/SettingsWindow.h"

#include "audio/AudioManager.h"
#include "engine/Device.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/LanguageWindow.h"
#include "menu/MenuKit.h"
#include "menu/MenuLinks.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"

#ifndef CT_VERSION
#define CT_VERSION "dev"
#endif

std::string SettingsWindow::Version() { return CT_VERSION; }

void SettingsWindow::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
    m_languageSub = int(eng::Localization::languageChanged().add([this] {
        UpdateLanguageTxt();
        UpdateVersionTxt();
    }));
}

void SettingsWindow::onDestroy() {
    eng::Localization::languageChanged().remove(eng::Event<>::Id(m_languageSub));
    if (Instance == this) Instance = nullptr;
}

void SettingsWindow::onStart() {
    UpdateVersionTxt();
    UnactivePanel();
    SetVolumeTogglesOnStart();
}

void SettingsWindow::UpdateVersionTxt() {
    if (text_version) text_version->setText("- v" + Version() + " -");
}

void SettingsWindow::UpdateLanguageTxt() {
    if (text_language) text_language->setText(eng::Localization::languageName());
}

void SettingsWindow::ShowToggle(eng::Image* image, bool muted, const char* on, const char* off) {
    if (image) image->sprite = menukit::sprite("ui/ui_icons.json", muted ? off : on);
}

void SettingsWindow::SetVolumeTogglesOnStart() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    ShowToggle(image_music, r->musicMuted == 1, "music_on", "music_off");
    ShowToggle(image_sound, r->sfxMuted == 1, "sound_on", "sound_off");
}

void SettingsWindow::ShowWindow() {
    if (WorldMap::Instance) WorldMap::Instance->settingsWindowShowed = true;
    UpdateLanguageTxt();
    ShowPanel();
}

void SettingsWindow::ExitWindow() {
    if (WorldMap::Instance) WorldMap::Instance->settingsWindowShowed = false;
    if (languageOpen()) languagePanel->HidePanel();
    HidePanel();
}

void SettingsWindow::SetMusicVolume() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->musicMuted = r->musicMuted == 1 ? 0 : 1;
    ShowToggle(image_music, r->musicMuted == 1, "music_on", "music_off");
    // The switch is heard at once, not at the audio manager's next look.
    if (AudioManager::Instance) AudioManager::Instance->FollowMuteSwitches();
}

void SettingsWindow::SetSFXVolume() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->sfxMuted = r->sfxMuted == 1 ? 0 : 1;
    ShowToggle(image_sound, r->sfxMuted == 1, "sound_on", "sound_off");
    if (AudioManager::Instance) AudioManager::Instance->FollowMuteSwitches();
}

void SettingsWindow::LanguageWindowOpen() {
    if (languagePanel) languagePanel->ShowPanel();
}

void SettingsWindow::LanguageWindowClose() {
    UpdateLanguageTxt();
    if (languagePanel) languagePanel->HidePanel();
}

bool SettingsWindow::languageOpen() const { return languagePanel && languagePanel->isShown(); }

void SettingsWindow::OpenURL(const std::string& key) { eng::Device::openAddress(MenuLinks::get(key)); }
void SettingsWindow::Mail() { OpenURL("mail"); }
void SettingsWindow::Twitter() { OpenURL("social"); }
