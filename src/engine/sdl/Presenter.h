#pragma once
// The game's window (or, headless, an off-screen software surface) with its
// devices: draws the world's cameras and canvases, turns device events into the
// frame's InputState through assets/config/input.json, plays sound through
// SDL_mixer (silent device when there is no audio), and saves screenshots.
//
//   eng::Presenter presenter(options.headless, options.width, options.height);
//   each frame:  if (!presenter.pollEvents(state)) quit;  world.step();  presenter.draw();
//   at the end:  presenter.saveScreenshot("out.png");
#include <filesystem>
#include <memory>

#include "engine/Input.h"

namespace eng {

class Presenter {
public:
    // How a window's frames are drawn. Automatic takes the GPU through GL unless
    // the GL driver is a software one (llvmpipe, softpipe, swrast): there SDL's
    // software renderer writing straight into the window's framebuffer costs a
    // fraction of the CPU time.
    enum class Drawing { Automatic, Software, Gl };
    // headless: no window, no audio device; renders with SDL's software renderer
    // into a w x h surface. Otherwise a resizable window of w x h.
    Presenter(bool headless, int width, int height, Drawing drawing = Drawing::Automatic);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // False when the window could not be made (the reason is logged).
    bool ok() const;
    // Reads device events into `state` (held buttons, axis, pointer, back key);
    // pause/resume/quit go to the World. False once the window was closed.
    bool pollEvents(InputState& state);
    // Draws the current world (cameras, then canvases) and shows it.
    void draw();
    // Writes the last drawn frame as PNG.
    bool saveScreenshot(const std::filesystem::path& file);
    // Screen size in pixels (drawable size on HiDPI).
    int width() const;
    int height() const;
    // The path taken: "software" or "gl" (the run's report says it as "renderer").
    const char* renderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace eng
