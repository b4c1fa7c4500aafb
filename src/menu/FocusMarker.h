#pragma once
// A gold frame round the button that Enter/Space would press, so the keys and a
// pad show where they are; hidden when nothing can be pressed. It looks like the
// level windows' marker: four bars of its children, 10 px outside the button.
#include <functional>

#include "engine/Component.h"

namespace eng {
class Button;
}

class FocusMarker : public eng::Component {
public:
    static constexpr float kThickness = 6;
    static constexpr float kMargin = 10;

    std::function<eng::Button*()> source;
    bool showing() const { return m_showing; }
    void onAfterUpdate() override;

private:
    void show(bool on);
    bool m_showing = false;
};
