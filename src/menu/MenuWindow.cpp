/*
 * Shows and hides menu windows and finds the uppermost one. onCreate lists the window in live(),
 * showPanel stamps it from a shared counter, and top() picks the highest stamp among shown windows
 * whose object is active. Hiding takes two steps: hidePanel clears m_shown and schedules
 * unactivePanel, which lowers the canvas group and calls onHidden. A subclass that overrides
 * onCreate must still call this one, or its window is missing from top().
 */
#include "menu/MenuWindow.h"

#include <algorithm>

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusWalk.h"

namespace {
std::vector<MenuWindow*>& live() {
    static std::vector<MenuWindow*> windows;
    return windows;
}
// The first stamp handed out is 1, so an m_openedAt of 0 means never opened.
uint64_t openings = 0;
}  // namespace

MenuWindow::~MenuWindow() { std::erase(live(), this); }

uint64_t MenuWindow::takeOpening() { return ++openings; }

MenuWindow* MenuWindow::top() {
    MenuWindow* top = nullptr;
    for (MenuWindow* w : live())
        if (w->isShown() && w->gameObject().activeInHierarchy() && (!top || w->m_openedAt > top->m_openedAt)) top = w;
    return top;
}

void MenuWindow::onCreate() {
    m_canvasGroup = gameObject().getComponent<eng::CanvasGroup>();
    m_anim = gameObject().getComponent<eng::Animator>();
    bindMethod("UnactivePanel", [this] { unactivePanel(); });
    live().push_back(this);
}

bool MenuWindow::isVisible() const { return m_shown || isInvoking("UnactivePanel"); }

// The focused button, or the first one after it that can be pressed (the
// gift's claim waits for its timer: the close button has the focus meanwhile).
int MenuWindow::focusIndex() const {
    const int n = int(focusButtons.size());
    for (int i = 0; i < n; ++i) {
        // The second modulo keeps the index in range for a negative focus: with n = 3, focus = -1
        // and i = 0 it gives (-1 + 3) % 3 = 2.
        const int at = ((focus + i) % n + n) % n;
        if (eng::focusable(focusButtons[size_t(at)])) return at;
    }
    return -1;
}

eng::Button* MenuWindow::focusedButton() const {
    const int at = focusIndex();
    return at < 0 ? nullptr : focusButtons[size_t(at)];
}

void MenuWindow::moveFocusToward(eng::Vec2 direction) {
    eng::Button* from = focusedButton();
    if (!from) return;
    eng::Button* to = eng::focusToward(focusButtons, from, direction);
    for (size_t i = 0; to && i < focusButtons.size(); ++i)
        if (focusButtons[i] == to) focus = int(i);
}

void MenuWindow::showPanel() {
    cancelInvoke();
    focus = 0;
    if (!m_shown) {
        m_openedAt = takeOpening();
        // Drawn over whatever came up before it, as it takes the keys and taps before them.
        transform().setAsLastSibling();
    }
    if (m_canvasGroup) m_canvasGroup->show();
    if (m_anim) m_anim->play("StoreShow", 0, 0);
    // m_shown still holds the old state here, so showing a window that is already up makes no
    // sound.
    if (!m_shown) AudioHooks::sfx("window_open");
    m_shown = true;
}

void MenuWindow::hidePanel() {
    // A second call during the closing animation must not restart the delay or the sound.
    if (!m_shown) return;
    m_shown = false;
    AudioHooks::sfx("window_close");
    if (m_anim) m_anim->play("StoreHide", 0, 0);
    invoke("UnactivePanel", kHideDelay);
}

void MenuWindow::unactivePanel() {
    // When called directly, this drops the scheduled call, so onHidden does not run a second time
    // for it.
    cancelInvoke("UnactivePanel");
    if (m_canvasGroup) m_canvasGroup->hide();
    m_shown = false;
    onHidden();
}
