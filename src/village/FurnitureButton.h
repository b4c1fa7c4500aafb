#pragma once
// The buy button of one piece of furniture: its carrot price; hidden once bought.
#include "engine/Component.h"

namespace eng {
class Text;
}

class FurnitureButton : public eng::Component {
public:
    int idx = 0;
    int price = 50;
    eng::Text* text_price = nullptr;

    void Buy();
    void onStart() override;
};
