#pragma once
// Turns the running world into draw lists: for every enabled camera (depth order)
// its background colour, parallax backgrounds, tile layers, sprite renderers and
// particles in their sorting order, in the camera's view target pixels; then
// every canvas on top in screen pixels. No SDL here: tests and benchmarks look
// at the lists directly. A camera's list is sized on the first frame of a scene
// for all the scene can show at once, so that more sprites coming into view
// mid-level do not grow it.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

class Camera;

struct CameraPass {
    Camera* camera = nullptr;
    int targetW = 0, targetH = 0;  // the target in art pixels
    int pixelScale = 1;            // screen pixels per art pixel
    Rect view;                     // world rectangle the target holds
    Rect screenRect;               // where the whole target lands on screen (pixels, origin top-left)
    Rect clipRect;                 // the camera's viewport: the target's overhang is cut here
    Color clear;
    bool clears = true;
    DrawList list;
    uint64_t sizedFor = ~uint64_t(0);  // the scene (World::scenesBuilt) the list was sized for
};

class WorldDrawer {
public:
    // Builds the passes for a screen of this size in pixels. Only what lies on
    // the camera's target or on the screen goes into the lists.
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
