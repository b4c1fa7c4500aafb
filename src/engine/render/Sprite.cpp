#include "engine/render/Sprite.h"

#include "engine/render/SpriteSheet.h"

namespace eng {

bool Sprite::valid() const { return sheet && frame >= 0 && frame < int(sheet->frames().size()); }

Vec2 Sprite::size() const {
    if (!valid()) return {};
    const SpriteFrame& f = sheet->frames()[size_t(frame)];
    return {float(f.w), float(f.h)};
}

Vec2 Sprite::pivot() const {
    Vec2 s = size();
    // Sheets give the pivot from the top; the world measures from the bottom.
    return valid() ? Vec2{sheet->pivot().x * s.x, (1 - sheet->pivot().y) * s.y} : Vec2{};
}

}  // namespace eng
