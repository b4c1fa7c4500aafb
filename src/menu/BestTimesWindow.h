#pragma once
// The best-times board: 52 cards in a list that scrolls (drag, the wheel, or
// Up/Down), with a scroll bar and arrows that show there is more above or
// below, and a button to the leaderboard of the level at the top of the view.
// Opening it clears the "new best time" mark and the map's timers dot.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "menu/MenuWindow.h"

namespace eng {
class Button;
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

    void showWindow();
    void exitWindow();
    void onBack() override { exitWindow(); }
    void showLeaderboard();
    void scrollTo(float y);
    float maxScroll() const;
    // The level whose card is at the top of the view.
    int levelInView() const;
    // The scroll cues and the leaderboard button, made when the board first opens.
    eng::GameObject *scrollUp = nullptr, *scrollDown = nullptr, *scrollThumb = nullptr;
    eng::Button* buttonLeaderboard = nullptr;
    static constexpr float kThumbHeight = 48;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void showCardsInView();
    void buildCuesAndLeaderboardButton();
    bool m_dragging = false;
    float m_dragFrom = 0, m_scrollFrom = 0;
};
