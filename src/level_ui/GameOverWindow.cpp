/*
 * Runs the exits of the game-over window. SetWindow rearms the buttons and clears m_leaving before
 * each showing; the first exit taken then sets it through leave(), which saves the record and
 * reports whether there is one. Only with a record do the exits set its flags, after the save, and
 * then load their scene.
 */
#include "level_ui/GameOverWindow.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "level_ui/LevelUiHooks.h"
#include "progress/SavingScript.h"

void GameOverWindow::onStart() { savingScript = SavingScript::instance; }

void GameOverWindow::SetWindow() {
    if (!savingScript) savingScript = SavingScript::instance;
    m_leaving = false;
    for (eng::Button* b : {button_restart, button_home, button_idle})
        if (b) b->interactable = true;
}

bool GameOverWindow::leave() {
    // One way out per window: a second press before the scene changes does nothing.
    if (m_leaving) return false;
    m_leaving = true;
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript) savingScript->SaveAllData();
    return savingScript != nullptr;
}

void GameOverWindow::Restart() {
    if (m_leaving) return;
    const bool record = leave();
    eng::Log::info("Analytics: level restart");
    if (!record) {
        // Without a record the level is unknown, so the first level's scene is loaded.
        LevelUiHooks::loadScene(3, true);
        return;
    }
    savingScript->interstitialRequested = true;
    // Level scenes start at index 3: targetLvl 5 loads scene 8.
    LevelUiHooks::loadScene(savingScript->targetLvl + 3, true);
}

void GameOverWindow::Home() {
    if (m_leaving) return;
    if (leave()) {
        savingScript->interstitialRequested = true;
        savingScript->openMapFromIdle = false;
    }
    LevelUiHooks::loadScene(2, true);
}

void GameOverWindow::Idle() {
    if (m_leaving) return;
    if (leave()) {
        savingScript->openMenuFromAnim = false;
        savingScript->interstitialRequested = true;
    }
    LevelUiHooks::loadScene(1, true);
}
