#pragma once
// What the game loop needs from a window: the frame's input, drawing, pacing
// and a screenshot. The SDL window implements it; headless runs have none, or
// an off-screen one when a screenshot is wanted.
#include <filesystem>

#include "engine/Input.h"

namespace app {

class Frontend {
public:
    virtual ~Frontend() = default;
    // Reads device events into `state`; false when the window was closed.
    virtual bool poll(eng::InputState& state) = 0;
    // Draws the frame that was just simulated.
    virtual void present() = 0;
    virtual bool screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace app
