#pragma once
// The row of hearts on screen: red for the hit points left, grey for the rest.
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class CanvasGroup;
class Image;
}  // namespace eng

class HealthBar : public eng::Component {
public:
    static HealthBar* instance;

    eng::Sprite redHeart;
    eng::Sprite greyHeart;
    std::vector<eng::Image*> hearts;
    eng::CanvasGroup* myCG = nullptr;

    void setHealthBar(int amount);
    void setVisible();
    void setInVisible();

    void onCreate() override;
    void onDestroy() override;
};
