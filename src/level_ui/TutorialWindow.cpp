#include "level_ui/TutorialWindow.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "level/LevelContentHooks.h"
#include "level_ui/LevelUi.h"
#include "platformer/Player.h"

void TutorialWindow::onCreate() {
    canvasGroup = gameObject().getComponent<eng::CanvasGroup>();
    animator = gameObject().getComponent<eng::Animator>();
    bindMethod("UnactivePanel", [this] { unactivePanel(); });
    bindMethod("PlayerStart", [this] { playerStart(); });
}

void TutorialWindow::onStart() {
    // Signs name their window; showing goes through the window on that object.
    LevelContentHooks::ShowTutorialWindow = [](eng::GameObject& window) {
        if (auto* w = window.getComponent<TutorialWindow>()) w->showWindow();
    };
    // A window placed in the level map joins the level's canvas, where it is drawn.
    if (!gameObject().getComponentInParent<eng::Canvas>() && LevelUi::Instance) {
        transform().setParent(&LevelUi::Instance->transform(), false);
        transform().setLocalPosition({0, 0, 0});
    }
}

bool TutorialWindow::anyVisible() {
    if (!eng::World::exists()) return false;
    for (TutorialWindow* w : eng::findObjectsOfType<TutorialWindow>())
        if (w->visible) return true;
    return false;
}

void TutorialWindow::showWindow() {
    visible = true;
    m_shownAt = eng::Time::frameCount();
    if (Player::Instance) Player::Instance->playerStart = false;
    if (canvasGroup) canvasGroup->show();
    if (animator) animator->play("TutorialWindowShow", 0, 0);
    cancelInvoke();
}

void TutorialWindow::onAfterUpdate() {
    // The tap (or jump) that ran the bunny into the sign does not close the window.
    // After the frame's updates, so that the back key that closes it does not
    // also pause the game behind it.
    if (!visible || eng::Time::frameCount() <= m_shownAt) return;
    if (LevelUi::startPressed() || eng::Input::backPressed()) exitWindow();
}

void TutorialWindow::exitWindow() {
    startTime();
    if (animator) animator->play("TutorialWindowHide", 0, 0);
    invoke("UnactivePanel", 0.8f);
    invoke("PlayerStart", 0.3f);
    visible = false;
}

void TutorialWindow::playerStart() {
    if (Player::Instance) Player::Instance->playerStart = true;
}

void TutorialWindow::unactivePanel() {
    if (canvasGroup) canvasGroup->hide();
}

// The sign held time under this window's object; only the window lets go of it.
void TutorialWindow::startTime() { eng::Time::hold(&gameObject(), false); }

void TutorialWindow::onDestroy() { startTime(); }
