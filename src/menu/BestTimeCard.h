#pragma once
// One level's card on the best-times board: "Level N", the best time or dashes,
// and the badge on the level whose first time was just set.
#include "engine/Component.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class BestTimeCard : public eng::Copyable<BestTimeCard> {
public:
    static constexpr float kHeight = 180;
    int idx = 0;
    eng::Text *textLevel = nullptr, *textTime = nullptr;
    eng::GameObject *imgMedal = nullptr, *badgeBest = nullptr;

    void setCard();
    // The card's place in the board's list.
    static float placeY(int idx) { return -kHeight * float(idx) - 112; }
};
