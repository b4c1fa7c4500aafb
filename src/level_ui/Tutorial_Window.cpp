#include "level_ui/Tutorial_Window.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "level/LevelContentHooks.h"
#include "level_ui/Level_UI.h"
#include "platformer/Player.h"

void Tutorial_Window::onCreate() {
    canvasGroup = gameObject().getComponent<eng::CanvasGroup>();
    animator = gameObject().getComponent<eng::Animator>();
    bindMethod("UnactivePanel", [this] { UnactivePanel(); });
    bindMethod("PlayerStart", [this] { PlayerStart(); });
}

void Tutorial_Window::onStart() {
    // Signs name their window; showing goes through the window on that object.
    LevelContentHooks::ShowTutorialWindow = [](eng::GameObject& window) {
        if (auto* w = window.getComponent<Tutorial_Window>()) w->ShowWindow();
    };
    // A window placed in the level map joins the level's canvas, where it is drawn.
    if (!gameObject().getComponentInParent<eng::Canvas>() && Level_UI::Instance) {
        transform().setParent(&Level_UI::Instance->transform(), false);
        transform().setLocalPosition({0, 0, 0});
    }
}

bool Tutorial_Window::AnyVisible() {
    if (!eng::World::exists()) return false;
    for (Tutorial_Window* w : eng::findObjectsOfType<Tutorial_Window>())
        if (w->visible) return true;
    return false;
}

void Tutorial_Window::ShowWindow() {
    visible = true;
    m_shownAt = eng::Time::frameCount();
    if (Player::Instance) Player::Instance->playerStart = false;
    if (canvasGroup) canvasGroup->show();
    if (animator) animator->play("TutorialWindowShow", 0, 0);
    cancelInvoke();
}

void Tutorial_Window::onUpdate() {
    // The tap (or jump) that ran the bunny into the sign does not close the window.
    if (!visible || eng::Time::frameCount() <= m_shownAt) return;
    if (eng::Input::pointerDown() || Level_UI::ConfirmPressed()) ExitWindow();
}

void Tutorial_Window::ExitWindow() {
    StartTime();
    if (animator) animator->play("TutorialWindowHide", 0, 0);
    invoke("UnactivePanel", 0.8f);
    invoke("PlayerStart", 0.3f);
    visible = false;
}

void Tutorial_Window::PlayerStart() {
    if (Player::Instance) Player::Instance->playerStart = true;
}

void Tutorial_Window::UnactivePanel() {
    if (canvasGroup) canvasGroup->hide();
}

void Tutorial_Window::StartTime() { eng::Time::setTimeScale(1); }
