#pragma once
// Turns the running world into draw lists: for every enabled camera (depth order)
// its background colour, parallax backgrounds, tile layers, sprite renderers and
// particles in their sorting order, in the camera's view target pixels; then
// every canvas on top in screen pixels. No SDL here: tests and benchmarks look
// at the lists directly.
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

class Camera;

struct CameraPass {
    Camera* camera = nullptr;
    int targetW = 0, targetH = 0;  // view target in world pixels
    Rect view;                     // world rectangle it shows
    Rect screenRect;               // where it lands on screen (pixels, origin top-left)
    Color clear;
    bool clears = true;
    DrawList list;
};

class WorldDrawer {
public:
    // Builds the passes for a screen of this size in pixels.
    void build(Vec2 screenSize);
    size_t cameraCount() const { return m_used; }
    const CameraPass& camera(size_t i) const { return m_passes[i]; }
    const DrawList& ui() const { return m_ui; }

private:
    void buildCamera(CameraPass& pass, Camera& cam, Vec2 screenSize);
    void buildUi(Vec2 screenSize);
    std::vector<CameraPass> m_passes;
    size_t m_used = 0;
    std::vector<Camera*> m_cams;
    DrawList m_ui;
};

}  // namespace eng
