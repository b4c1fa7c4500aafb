/*
 * Sizes the element from its sprite: 16x8 becomes 64x32 at the default pixelsPerUnit of 4.
 */
#include "engine/ui/Image.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::setNativeSize() {
    if (!sprite.valid()) return;
    if (RectTransform* rt = rectTransform()) rt->sizeDelta = sprite.size() * pixelsPerUnit;
}

}  // namespace eng
