#pragma once
// The way every menu window appears and goes (settings, gift, best times, rate,
// exit, the message box, the unlock window): shown at once with its canvas
// group up and "StoreShow" playing; hidden by "StoreHide" and, 0.8 s later,
// the canvas group down (UnactivePanel). Showing cancels a hide still pending,
// so a window opened while it animates out stays open.
#include <vector>

#include "engine/Component.h"

namespace eng {
class Animator;
class Button;
class CanvasGroup;
}  // namespace eng

class MenuWindow : public eng::Component {
public:
    static constexpr float kHideDelay = 0.8f;

    // The buttons Left/Right (and Up/Down) walk through, the first being what
    // Enter/Space presses when the window opens (the claim, OK or play button).
    std::vector<eng::Button*> focusButtons;
    int focus = 0;
    eng::Button* FocusedButton() const;
    void MoveFocus(int step);

    bool isShown() const { return m_shown; }
    // Up on screen: shown, or still animating out.
    bool isVisible() const;
    void ShowPanel();
    void HidePanel();
    void UnactivePanel();

    void onCreate() override;

protected:
    // Run after the window has gone (the canvas group is down).
    virtual void onHidden() {}

    eng::CanvasGroup* canvasGroup = nullptr;
    eng::Animator* anim = nullptr;

private:
    bool m_shown = false;
};
