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
    eng::Text* textPrice = nullptr;

    void buy();
    void onStart() override;
};
