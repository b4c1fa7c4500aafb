/*
 * Works out how many whole screen pixels each art pixel covers, either from pixelsPerUnit or from
 * how far the box stretches the sprite's frame.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteSheet.h"

namespace eng {

Vec2 Image::drawnPixel(Vec2 size, const UiXform& x) const {
    if (!sprite.valid()) return {0, 0};
    const SpriteSheet& sh = *sprite.sheet;
    if ((type == Type::Sliced && sh.slice().present) || (atUiScale && !cover))
        return {std::max(1.0f, std::round(pixelsPerUnit * x.sx)), std::max(1.0f, std::round(pixelsPerUnit * x.sy))};
    const SpriteFrame& f = sh.frames()[size_t(sprite.frame)];
    if (f.w <= 0 || f.h <= 0 || x.sx <= 0 || x.sy <= 0) return {1, 1};
    const float kx = size.x * x.sx / float(f.w), ky = size.y * x.sy / float(f.h);
    if (cover && type == Type::Simple) {
        // The small tolerance keeps float noise from adding a whole step: a ratio of 3.0005 stays
        // 3, while 3.2 becomes 4.
        const float k = std::max(1.0f, std::ceil(std::max(kx, ky) - 1e-3f));
        return {k, k};
    }
    // Art set in a box of another shape keeps that shape, each side on whole pixels.
    const bool sameShape = preserveAspect || std::abs(kx / std::max(ky, 1e-6f) - 1) < 0.25f;
    // With kx 3.4 and ky 3 the ratios differ by under a quarter, so both sides get 3.
    const float k = std::max(1.0f, std::round(std::min(kx, ky)));
    return sameShape ? Vec2{k, k} : Vec2{std::max(1.0f, std::round(kx)), std::max(1.0f, std::round(ky))};
}

}  // namespace eng
