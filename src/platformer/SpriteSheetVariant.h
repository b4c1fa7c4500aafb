#pragma once
// One skin's frames. A skin's sheet holds the same poses in the same order as
// the default bunny, each frame named after its own sheet ("bunny 7",
// "bunny_skin2 7"); the pose name is what follows the sheet's name, so frames
// of two skins match by pose.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

struct SpriteSheetVariant {
    std::vector<eng::Sprite> sprites;

    // Every frame of the sheet at "sprites/NAME.json", in sheet order; empty
    // when the sheet does not load.
    static SpriteSheetVariant fromSheet(std::string_view relativeJson);
    // The pose name of a frame (empty for an invalid sprite or an unnamed frame).
    static const std::string& nameOf(eng::Sprite sprite);
};
