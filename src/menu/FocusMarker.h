#pragma once
// Corner marks around the button that Enter/Space would press, so the keys and
// a pad show where they are; hidden when nothing can be pressed.
#include <functional>

#include "engine/Component.h"

namespace eng {
class Button;
}

class FocusMarker : public eng::Component {
public:
    std::function<eng::Button*()> source;
    void onAfterUpdate() override;
};
