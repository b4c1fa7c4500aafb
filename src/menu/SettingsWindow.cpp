/*
 * Runs the settings window on top of the saved record. The switches flip the record's mute fields,
 * redraw their icons and have the audio manager follow. The labels are refreshed at start, on
 * opening or when the language changes. Opening and closing also set the map's
 * settingsWindowShowed, so callers should use showWindow and exitWindow rather than the bare panel
 * calls.
 */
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
// Used only when the build defines no CT_VERSION; the label then reads "- vdev -".
#define CT_VERSION "dev"
#endif

std::string SettingsWindow::version() { return CT_VERSION; }

void SettingsWindow::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
    // The callback captures this, so its id is kept for onDestroy to remove it before the window
    // is gone.
    m_languageSub = int(eng::Localization::languageChanged().add([this] {
        updateLanguageTxt();
        updateVersionTxt();
    }));
}

void SettingsWindow::onDestroy() {
    eng::Localization::languageChanged().remove(eng::Event<>::Id(m_languageSub));
    if (Instance == this) Instance = nullptr;
}

void SettingsWindow::onStart() {
    updateVersionTxt();
    // hidePanel would return at once here, as the window has not been shown, and leave the canvas
    // group as it was.
    unactivePanel();
    setVolumeTogglesOnStart();
}

void SettingsWindow::updateVersionTxt() {
    if (textVersion) textVersion->setText("- v" + version() + " -");
}

void SettingsWindow::updateLanguageTxt() {
    if (textLanguage) textLanguage->setText(eng::Localization::languageName());
}

void SettingsWindow::showToggle(eng::Image* image, bool muted, const char* on, const char* off) {
    if (image) image->sprite = menukit::sprite("ui/ui_icons.json", muted ? off : on);
}

void SettingsWindow::setVolumeTogglesOnStart() {
    SavingScript* r = SavingScript::instance;
    // With no record the icons keep the sprites they were built with.
    if (!r) return;
    showToggle(imageMusic, r->musicMuted == 1, "music_on", "music_off");
    showToggle(imageSound, r->sfxMuted == 1, "sound_on", "sound_off");
}

void SettingsWindow::showWindow() {
    if (WorldMap::Instance) WorldMap::Instance->settingsWindowShowed = true;
    updateLanguageTxt();
    showPanel();
}

void SettingsWindow::exitWindow() {
    if (WorldMap::Instance) WorldMap::Instance->settingsWindowShowed = false;
    // The language panel has its own shown state, so it is closed along with the settings.
    if (languageOpen()) languagePanel->hidePanel();
    hidePanel();
}

void SettingsWindow::setMusicVolume() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    // Only 1 counts as muted: 1 becomes 0, and any other value becomes 1.
    r->musicMuted = r->musicMuted == 1 ? 0 : 1;
    showToggle(imageMusic, r->musicMuted == 1, "music_on", "music_off");
    // The switch is heard at once, not at the audio manager's next look.
    if (AudioManager::Instance) AudioManager::Instance->followMuteSwitches();
}

void SettingsWindow::setSfxVolume() {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->sfxMuted = r->sfxMuted == 1 ? 0 : 1;
    showToggle(imageSound, r->sfxMuted == 1, "sound_on", "sound_off");
    if (AudioManager::Instance) AudioManager::Instance->followMuteSwitches();
}

void SettingsWindow::languageWindowOpen() {
    if (languagePanel) languagePanel->showPanel();
}

void SettingsWindow::languageWindowClose() {
    // The label is refreshed even when there is no panel to hide.
    updateLanguageTxt();
    if (languagePanel) languagePanel->hidePanel();
}

bool SettingsWindow::languageOpen() const { return languagePanel && languagePanel->isShown(); }

// The key is looked up in MenuLinks, so callers pass a name such as "mail" and not an address.
void SettingsWindow::openUrl(const std::string& key) { eng::Device::openAddress(MenuLinks::get(key)); }
void SettingsWindow::mail() { openUrl("mail"); }
void SettingsWindow::openSocialPage() { openUrl("social"); }
