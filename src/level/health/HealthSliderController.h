#pragma once
// A slider that shows a health's hit points (a boss's life bar).
#include "engine/Component.h"

namespace eng {
class Slider;
}
class Health;

class HealthSliderController : public eng::Component {
public:
    Health* health = nullptr;
    eng::Slider* sliderHealth = nullptr;

    void updateSlider();

    void onCreate() override;
};
