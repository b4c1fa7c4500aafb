#pragma once
// A gold frame round the button that Enter/Space would press, so the keys and a
// pad show where they are; hidden when nothing can be pressed. It looks like the
// level windows' marker: four bars of its children, 10 px outside the button
// (or round a spot of the map that has the focus: a lock, a flag). It is drawn
// over every window of its canvas.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Button;
}

class FocusMarker : public eng::Component {
public:
    static constexpr float kThickness = 6;
    static constexpr float kMargin = 10;

    std::function<eng::Button*()> source;
    std::function<bool(eng::Rect& screen)> spot;  // asked when no button has the focus
    bool showing() const { return m_showing; }
    void onAfterUpdate() override;

private:
    void show(bool on);
    bool m_showing = false;
};
