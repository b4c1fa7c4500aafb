/*
 * Lets keys and pads work a window's buttons, checking each frame after the normal update. It
 * notices the window opening and closing by comparing isOpen with its own m_open, so nobody has to
 * notify it. While the window is up, axis pushes move the focus, submit clicks the focused button,
 * and the marker follows.
 */
#include "level_ui/ButtonFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

// The bounds check also covers an empty button list, where index 0 names nothing.
eng::Button* ButtonFocus::focused() const { return m_open && m_focus < buttons.size() ? buttons[m_focus] : nullptr; }

bool ButtonFocus::owns(const eng::Button* b) const { return std::find(buttons.begin(), buttons.end(), b) != buttons.end(); }

void ButtonFocus::onAfterUpdate() {
    if (!open()) {
        if (m_open) showMarker(false);
        m_open = false;
        return;
    }
    if (!m_open) {
        // Everything pressed on this frame began before the window took input.
        opened();
        return;
    }
    // The arrows move the focus once per push of an axis.
    const int vertical = int(std::trunc(eng::Input::getAxisRaw("Vertical")));
    const int horizontal = int(std::trunc(eng::Input::getAxisRaw("Horizontal")));
    // A push counts when the value is non-zero and differs from the last frame: 0 to 1 moves the
    // focus, 1 held does not, and 1 to -1 moves again.
    const bool v = vertical != 0 && vertical != m_lastVertical, h = horizontal != 0 && horizontal != m_lastHorizontal;
    if (v || h) moveFocus({h ? float(horizontal) : 0.0f, v ? float(vertical) : 0.0f});
    m_lastVertical = vertical;
    m_lastHorizontal = horizontal;
    if (eng::Input::submitPressed() && (!takesPresses || takesPresses()))
        if (eng::Button* b = focused(); b && b->isInteractable()) b->click();
    if (open()) showMarker(true);  // the click may have closed the window
}

void ButtonFocus::opened() {
    m_open = true;
    m_focus = 0;
    // Starting from the current axis values keeps a direction already held at opening from
    // counting as a new push.
    m_lastVertical = int(std::trunc(eng::Input::getAxisRaw("Vertical")));
    m_lastHorizontal = int(std::trunc(eng::Input::getAxisRaw("Horizontal")));
    // A press already resting on one of this window's buttons is dropped; presses on other buttons
    // are left alone.
    if (eng::Button* b = eng::UiEvents::pressedButton(); b && owns(b)) {
        b->setPressed(false);
        eng::UiEvents::forget(b);
    }
    showMarker(true);
}

void ButtonFocus::moveFocus(eng::Vec2 direction) {
    // The nearest button that can be pressed that way on screen.
    eng::Button* to = eng::focusToward(buttons, focused(), direction,
                                       [](const eng::Button* b) { return b->gameObject().activeInHierarchy() && b->isInteractable(); });
    // With no button found that way, the focus stays where it was.
    for (size_t i = 0; to && i < buttons.size(); ++i)
        if (buttons[i] == to) m_focus = i;
}

void ButtonFocus::showMarker(bool on) {
    if (!marker) return;
    eng::Button* b = on ? focused() : nullptr;
    if (b && marker->transform().parent() != &b->transform()) {
        marker->transform().setParent(&b->transform(), false);
        if (auto* rt = marker->getComponent<eng::RectTransform>()) rt->stretch(-10);
    }
    if (marker->activeSelf() != (b != nullptr)) marker->setActive(b != nullptr);
}
