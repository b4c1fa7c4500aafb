#pragma once
// A sprite sheet in Aseprite's JSON export layout (assets/sprites/NAME.json next to
// NAME.png): frames with their rectangles and durations, frame tags as clips,
// meta.pivot as a fraction of the frame and an optional 9-slice (meta.slices).
// Sheets are loaded once and live until the program ends, so game code may keep
// plain pointers to them and to their sprites.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

struct SpriteFrame {
    int x = 0, y = 0, w = 0, h = 0;  // in the image, y down
    float duration = 0.1f;           // seconds
};

struct SpriteClip {
    std::string name;
    int from = 0, to = 0;  // frame range, both ends included
    int frameCount() const { return to - from + 1; }
};

// The stretching part of a panel or button, in frame pixels (y down).
struct NineSlice {
    bool present = false;
    int left = 0, right = 0, top = 0, bottom = 0;  // border widths
};

class SpriteSheet {
public:
    // The largest image side a texture may have.
    static constexpr int kMaxImageSide = 8192;
    // `relativeJson` is relative to assets/ ("sprites/coin.json", "ui/ui_glyphs.json").
    // A missing or broken sheet (its JSON or its PNG) gives nullptr and is noted
    // as broken content (Assets::noteBroken), once.
    static const SpriteSheet* load(std::string_view relativeJson);
    // A frame of a sheet by its file; no sprite (nothing drawn) when the sheet is broken,
    // which load has noted, or has no such frame.
    static Sprite frameOf(std::string_view relativeJson, int frame = 0);
    // A whole PNG as a one-frame sheet (backgrounds, plain pictures).
    static const SpriteSheet* image(std::string_view relativePng, Vec2 pivot = {0.5f, 0.5f});
    // What is wrong with a PNG file ("is cut short"), or "" with its size when it is whole.
    static std::string pngProblem(const std::filesystem::path& file, int& width, int& height);

    const std::string& name() const { return m_name; }
    const std::filesystem::path& imagePath() const { return m_image; }
    int imageWidth() const { return m_width; }
    int imageHeight() const { return m_height; }
    const std::vector<SpriteFrame>& frames() const { return m_frames; }
    const std::vector<SpriteClip>& clips() const { return m_clips; }
    const SpriteClip* clip(std::string_view name) const;
    int clipIndex(std::string_view name) const;  // -1 when missing
    Vec2 pivot() const { return m_pivot; }       // fraction of the frame, y down as in the file
    const NineSlice& slice() const { return m_slice; }
    // Index of the image in the texture registry; sprites of one sheet batch together.
    uint32_t texture() const { return m_texture; }

    Sprite sprite(int frame) const { return Sprite{this, frame}; }
    Sprite firstOfClip(std::string_view clip) const;

private:
    // A sheet read from its JSON, or null with the fault noted.
    static std::unique_ptr<SpriteSheet> parse(const std::string& relativeJson);

    std::string m_name;
    std::filesystem::path m_image;
    int m_width = 0, m_height = 0;
    std::vector<SpriteFrame> m_frames;
    std::vector<SpriteClip> m_clips;
    Vec2 m_pivot{0.5f, 0.5f};
    NineSlice m_slice;
    uint32_t m_texture = 0;
};

}  // namespace eng
