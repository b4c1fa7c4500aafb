/*
 * Opens and closes a window through its canvas group and animator, skipping whichever is missing;
 * m_shown flips at once, while the hiding after exit() waits for a delayed call.
 */
#include "village/VillageWindow.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"

void VillageWindow::onCreate() {
    m_group = gameObject().getComponent<eng::CanvasGroup>();
    m_anim = gameObject().getComponent<eng::Animator>();
    bindMethod("UnactivePanel", [this] { unactivePanel(); });
}

void VillageWindow::onStart() {
    // A window opened before its start stays up.
    if (!m_shown) unactivePanel();
}

void VillageWindow::showWindow() {
    // On reopening within 0.8 s of exit(), the pending hide would otherwise clear the window just
    // shown.
    cancelInvoke();
    m_shown = true;
    if (m_group) m_group->show();
    // A press already down (the tap that opened the window) is not one of ours.
    m_waitRelease = eng::Input::pointerHeld();
    if (m_waitRelease && m_group) m_group->interactable = false;
    if (m_anim) m_anim->play("StoreShow", 0, 0);
}

void VillageWindow::onUpdate() {
    if (m_waitRelease && !eng::Input::pointerHeld()) {
        m_waitRelease = false;
        // If exit() came while the press was still held, the group stays without input.
        if (m_shown && m_group) m_group->interactable = true;
    }
}

void VillageWindow::exit() {
    if (!m_shown) return;
    m_shown = false;
    if (m_group) m_group->interactable = false;
    if (m_anim) m_anim->play("StoreHide", 0, 0);
    invoke("UnactivePanel", kHideDelay);
}

void VillageWindow::unactivePanel() {
    if (m_group) m_group->hide();
}
