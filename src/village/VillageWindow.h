#pragma once
// A window of the village screens: shown with its canvas group up and the
// "StoreShow" animation, hidden with "StoreHide" and the group cleared 0.8 s
// later. Presses that began before it opened do not reach its buttons.
#include "engine/Component.h"

namespace eng {
class Animator;
class CanvasGroup;
}  // namespace eng

class VillageWindow : public eng::Component {
public:
    static constexpr float kHideDelay = 0.8f;

    void showWindow();
    void exit();
    void unactivePanel();
    bool isShown() const { return m_shown; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    eng::CanvasGroup* m_group = nullptr;
    eng::Animator* m_anim = nullptr;
    bool m_shown = false;
    bool m_waitRelease = false;
};
