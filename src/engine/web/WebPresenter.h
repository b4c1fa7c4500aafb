#pragma once
// The page's canvas as the game's screen: draws the world's cameras and canvases
// with WebGL 2 by the desktop's pixel rules (each camera into a target at its art
// resolution, grown by a whole number with nearest filtering; the canvases on top
// in screen pixels), sized to the canvas's CSS size times devicePixelRatio, and
// reads the last frame back for a screenshot. Images are decoded with stb_image,
// the UI font (Unifont) with stb_truetype, its coverage made hard as the desktop's
// solid text rendering is.
//
//   eng::WebPresenter screen("#canvas", fixedW, fixedH);   // 0 x 0: follow the canvas
//   each frame:  world.step();  screen.draw();
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class WebPresenter {
public:
    // width/height > 0 fix the drawing buffer (tests, screenshots); else it follows the page.
    WebPresenter(const std::string& canvas, int width, int height);
    ~WebPresenter();
    WebPresenter(const WebPresenter&) = delete;
    WebPresenter& operator=(const WebPresenter&) = delete;

    // False when no WebGL 2 context could be made (the reason is logged).
    bool ok() const;
    // Sizes the drawing buffer and tells the canvases the screen's size.
    void updateSize();
    void draw();
    // The last frame drawn, as PNG.
    bool saveScreenshot(const std::filesystem::path& file);
    int width() const;
    int height() const;
    // CSS pixels to drawing-buffer pixels.
    float pixelRatio() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace eng
