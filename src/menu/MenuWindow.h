#pragma once
// The way every menu window appears and goes (settings, gift, best times, rate,
// exit, the message box, the unlock window): shown at once with its canvas
// group up and "StoreShow" playing; hidden by "StoreHide" and, 0.8 s later,
// the canvas group down (unactivePanel). Showing cancels a hide still pending,
// so a window opened while it animates out stays open.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Animator;
class Button;
class CanvasGroup;
}  // namespace eng

class MenuWindow : public eng::Component {
public:
    static constexpr float kHideDelay = 0.8f;

    // The buttons the arrows walk through, the first being what Enter/Space
    // presses when the window opens (the claim, OK or play button). A button
    // that is switched off hands the focus on to the next one that is not.
    std::vector<eng::Button*> focusButtons;
    int focus = 0;
    eng::Button* focusedButton() const;
    // The arrows: the focus goes to the nearest button that way on screen.
    void moveFocusToward(eng::Vec2 direction);
    // What the back key does with this window on top (close it, as its own close button does).
    virtual void onBack() { hidePanel(); }

    // The window shown last of those still up, in any scene: the one drawn on
    // top, which the keys talk to. Null for none.
    static MenuWindow* top();
    // The next place in the order windows come up in, for a panel that opens
    // among them without being a window (the skins panel).
    static uint64_t takeOpening();
    uint64_t openedAt() const { return m_openedAt; }

    bool isShown() const { return m_shown; }
    // Up on screen: shown, or still animating out.
    bool isVisible() const;
    void showPanel();
    void hidePanel();
    void unactivePanel();

    void onCreate() override;
    ~MenuWindow() override;

protected:
    // Run after the window has gone (the canvas group is down).
    virtual void onHidden() {}

    eng::CanvasGroup* m_canvasGroup = nullptr;
    eng::Animator* m_anim = nullptr;

private:
    int focusIndex() const;
    bool m_shown = false;
    uint64_t m_openedAt = 0;  // the order windows came up in
};
