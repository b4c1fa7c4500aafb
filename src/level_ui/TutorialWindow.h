#pragma once
// A tutorial explanation on a window panel: shown by a tutorial sign (the game
// stops and the bunny waits), closed by a tap anywhere, the jump key, Enter or
// the back key.
#include <cstdint>

#include "engine/Component.h"

namespace eng {
class Animator;
class CanvasGroup;
}  // namespace eng

class TutorialWindow : public eng::Component {
public:
    eng::CanvasGroup* canvasGroup = nullptr;
    eng::Animator* animator = nullptr;
    bool visible = false;

    void showWindow();
    void exitWindow();
    void playerStart();
    void unactivePanel();
    void startTime();

    // Any tutorial window shown in the scene (for the report).
    static bool anyVisible();

    void onCreate() override;
    void onStart() override;
    void onAfterUpdate() override;
    void onDestroy() override;

private:
    int64_t m_shownAt = -1;  // frame of the last showWindow
};
