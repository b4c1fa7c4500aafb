#pragma once
// Numbers the images the game draws. The core names textures by number (draw
// lists batch by it); the back end loads the file behind each number once.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class TextureRegistry {
public:
    static constexpr uint32_t kNone = 0;
    static constexpr uint32_t kWhite = 1;  // a 1x1 white texture: solid rectangles, square particles
    static constexpr uint32_t kGlyphs = 2; // the font atlas of the back end

    // Same path, same number. Numbers start after the built-in ones.
    static uint32_t idOf(const std::filesystem::path& image);
    static const std::filesystem::path& pathOf(uint32_t id);
    static uint32_t count();
};

}  // namespace eng
