#pragma once
// The picture of the house reward break: a full-screen card about the game
// (they take turns), its two frames swapping, a countdown, and a close button
// once the countdown is over. It draws what the service says and passes the
// close button on; the service decides what counts as watched.
#include "engine/Component.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace eng
class HouseVideoService;

class RewardBreakView : public eng::Component {
public:
    static inline RewardBreakView* Instance = nullptr;
    HouseVideoService* service = nullptr;  // taken from the facade every frame
    eng::CanvasGroup* group = nullptr;
    eng::Image* card = nullptr;
    eng::Text *textCard = nullptr, *textCountdown = nullptr;
    eng::Text* textEscape = nullptr;  // what the back key does now: leave without the reward, or take it
    eng::GameObject* closeButton = nullptr;

    void close();

    void onCreate() override;
    void onAfterUpdate() override;
    void onDestroy() override;

private:
    int m_card = -1, m_frame = -1, m_left = -1;
};
