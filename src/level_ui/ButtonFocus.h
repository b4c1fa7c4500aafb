#pragma once
// Keyboard and pad play in a level window: one of its buttons has the focus,
// shown by a marker around it. The arrows move the focus to the nearest button
// the way they point (a row answers Left/Right, a column Up/Down), Enter (pad A)
// presses the focused button. The jump buttons press nothing here, and a window takes
// only presses that began after it opened: a key held from before, or a tap that
// came down on the frame the window opened, presses nothing.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class ButtonFocus : public eng::Component {
public:
    std::vector<eng::Button*> buttons;  // in focus order; the first has the focus when the window opens
    eng::GameObject* marker = nullptr;  // drawn around the focused button while the window is open
    std::function<bool()> isOpen;       // whether the window is up (its panel flag)
    std::function<bool()> takesPresses;  // presses wait for this as well (empty: from the start)

    eng::Button* focused() const;
    void onAfterUpdate() override;

private:
    bool open() const { return isOpen && isOpen(); }
    void opened();
    void moveFocus(eng::Vec2 direction);
    void showMarker(bool on);
    bool owns(const eng::Button* b) const;

    bool m_open = false;
    size_t m_focus = 0;
    int m_lastVertical = 0, m_lastHorizontal = 0;
};
