/*
 * Tracks which button of an open window has the focus and turns axis and submit input into focus
 * moves and clicks. Each onAfterUpdate compares isOpen with m_open: a change to open runs
 * opened(), which resets the state, and a change to closed hides the marker. Input is read only on
 * later frames while the window stays open.
 */
#include "level_ui/ButtonFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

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
    // Up and Down move the focus once per push of the axis.
    const int vertical = int(std::trunc(eng::Input::getAxisRaw("Vertical")));
    // A held axis equals m_lastVertical, so it moves the focus only once. A positive axis gives
    // step -1, towards the front of the list.
    if (vertical != 0 && vertical != m_lastVertical) moveFocus(-vertical);
    m_lastVertical = vertical;
    if (eng::Input::submitPressed() && (!takesPresses || takesPresses()))
        if (eng::Button* b = focused(); b && b->isInteractable()) b->click();
    if (open()) showMarker(true);  // the click may have closed the window
}

void ButtonFocus::opened() {
    m_open = true;
    m_focus = 0;
    // Records an axis already held at opening, so it does not count as a new push on the next
    // frame.
    m_lastVertical = int(std::trunc(eng::Input::getAxisRaw("Vertical")));
    if (eng::Button* b = eng::UiEvents::pressedButton(); b && owns(b)) {
        b->setPressed(false);
        eng::UiEvents::forget(b);
    }
    showMarker(true);
}

void ButtonFocus::moveFocus(int step) {
    // The next button that can be pressed, round the list.
    const size_t n = buttons.size();
    for (size_t i = 1; i <= n; ++i) {
        // Adding n - i steps back without going below zero: with 3 buttons and focus 0, step -1
        // gives (0 + 3 + 2) % 3 = 2, the last one.
        const size_t at = (m_focus + n + size_t(step > 0 ? i : n - i)) % n;
        if (buttons[at] && buttons[at]->isInteractable()) {
            m_focus = at;
            return;
        }
    }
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
