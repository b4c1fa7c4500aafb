#include "menu/MenuWindow.h"

#include <algorithm>

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"

void MenuWindow::onCreate() {
    canvasGroup = gameObject().getComponent<eng::CanvasGroup>();
    anim = gameObject().getComponent<eng::Animator>();
    bindMethod("UnactivePanel", [this] { UnactivePanel(); });
}

bool MenuWindow::isVisible() const { return m_shown || isInvoking("UnactivePanel"); }

eng::Button* MenuWindow::FocusedButton() const {
    if (focusButtons.empty()) return nullptr;
    return focusButtons[size_t(std::clamp(focus, 0, int(focusButtons.size()) - 1))];
}

void MenuWindow::MoveFocus(int step) {
    const int n = int(focusButtons.size());
    if (n == 0) return;
    // Skips buttons that are switched off (a claim button while the gift waits).
    for (int tries = 0; tries < n; ++tries) {
        focus = ((focus + step) % n + n) % n;
        eng::Button* b = focusButtons[size_t(focus)];
        if (b && b->gameObject().activeInHierarchy() && b->interactable) return;
    }
}

void MenuWindow::ShowPanel() {
    cancelInvoke();
    focus = 0;
    if (canvasGroup) canvasGroup->show();
    if (anim) anim->play("StoreShow", 0, 0);
    if (!m_shown) AudioHooks::sfx("window_open");
    m_shown = true;
}

void MenuWindow::HidePanel() {
    if (!m_shown) return;
    m_shown = false;
    AudioHooks::sfx("window_close");
    if (anim) anim->play("StoreHide", 0, 0);
    invoke("UnactivePanel", kHideDelay);
}

void MenuWindow::UnactivePanel() {
    cancelInvoke("UnactivePanel");
    if (canvasGroup) canvasGroup->hide();
    m_shown = false;
    onHidden();
}
