/*
 * Serves the one material parameter known here, _FlashAmount, and the visibility test; setting
 * another name only logs it, and reading one gives 0.
 */
#include "engine/ui/Graphic.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::setFloat(std::string_view name, float value) {
    if (name == "_FlashAmount") flashAmount = value;
    else Log::info("UI material has no parameter " + std::string(name));
}

float Graphic::getFloat(std::string_view name) const { return name == "_FlashAmount" ? flashAmount : 0; }

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

// Alpha from canvas groups above is not counted here.
bool Graphic::visible() const { return isActiveAndEnabled() && color.a > 0; }

}  // namespace eng
