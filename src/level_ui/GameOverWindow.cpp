/*
 * Handles the three exits of the game-over window. setWindow() arms it for a new showing; each
 * exit then passes through leave(), which locks the window and saves, before the next scene is
 * requested.
 */
#include "level_ui/GameOverWindow.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "level_ui/LevelUiHooks.h"
#include "progress/SavingScript.h"

void GameOverWindow::onStart() { savingScript = SavingScript::instance; }

void GameOverWindow::setWindow() {
    if (!savingScript) savingScript = SavingScript::instance;
    // Without this reset, a window shown a second time would ignore its buttons.
    m_leaving = false;
    for (eng::Button* b : {buttonRestart, buttonHome, buttonIdle})
        if (b) b->interactable = true;
}

bool GameOverWindow::leave() {
    // One way out per window: a second press before the scene changes does nothing.
    if (m_leaving) return false;
    m_leaving = true;
    if (!savingScript) savingScript = SavingScript::instance;
    if (savingScript) savingScript->saveAllData();
    // The result tells whether a record exists, not whether leaving is allowed; callers test
    // m_leaving themselves beforehand.
    return savingScript != nullptr;
}

void GameOverWindow::restart() {
    if (m_leaving) return;
    const bool record = leave();
    eng::Log::info("Analytics: level restart");
    if (!record) {
        LevelUiHooks::loadScene(3, true);
        return;
    }
    savingScript->interstitialRequested = true;
    // Level scenes start at 3, so targetLvl 4 loads scene 7; without a record the first of them is
    // loaded.
    LevelUiHooks::loadScene(savingScript->targetLvl + 3, true);
}

void GameOverWindow::home() {
    if (m_leaving) return;
    if (leave()) {
        savingScript->interstitialRequested = true;
        savingScript->openMapFromIdle = false;
    }
    LevelUiHooks::loadScene(2, true);
}

void GameOverWindow::idle() {
    if (m_leaving) return;
    if (leave()) {
        savingScript->openMenuFromAnim = false;
        savingScript->interstitialRequested = true;
    }
    LevelUiHooks::loadScene(1, true);
}
