#pragma once
// One frame of a sprite sheet: what a renderer or an image shows. A plain value;
// the sheet outlives it. Equal sprites are the same frame of the same sheet.
#include <cstdint>

#include "engine/Math.h"

namespace eng {

class SpriteSheet;

struct Sprite {
    const SpriteSheet* sheet = nullptr;
    int frame = 0;

    bool valid() const;
    explicit operator bool() const { return valid(); }
    Vec2 size() const;   // pixels
    Vec2 pivot() const;  // pixels from the frame's bottom-left corner
    // Identity for "has the sprite changed" checks.
    uint64_t id() const { return valid() ? (uint64_t(uintptr_t(sheet)) << 12) ^ uint64_t(frame + 1) : 0; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace eng
