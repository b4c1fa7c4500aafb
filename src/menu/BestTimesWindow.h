#pragma once
// The best-times board: 52 cards in a list that scrolls (drag, or Up/Down).
// Opening it clears the "new best time" mark and the map's timers dot.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "menu/MenuWindow.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng
class BestTimeCard;

class BestTimesWindow : public MenuWindow {
public:
    static inline BestTimesWindow* Instance = nullptr;
    static inline eng::Event<> openWindowEvent;
    bool buttonwait = false;
    std::vector<BestTimeCard*> cards;
    eng::GameObject* content = nullptr;           // the cards' parent; its y is the scroll
    eng::RectTransform* viewport = nullptr;       // the visible part of the list
    float scroll = 0;

    void ShowWindow();
    void ExitWindow();
    void OnBack() override { ExitWindow(); }
    void ShowLeaderboard();
    void ScrollTo(float y);
    float MaxScroll() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void ShowCardsInView();
    bool m_dragging = false;
    float m_dragFrom = 0, m_scrollFrom = 0;
};
