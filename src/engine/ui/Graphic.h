#pragma once
// Base of the UI elements that draw (images, texts): colour, whether the pointer
// can hit it, and the flash material parameter shared with sprite renderers.
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class RectTransform;

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    float flashAmount = 0;

    void setFloat(std::string_view name, float value);  // "_FlashAmount"
    float getFloat(std::string_view name) const;
    RectTransform* rectTransform() const;
    // Drawn: enabled on an active object, with some alpha left.
    bool visible() const;
};

}  // namespace eng
