#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRaycast.h"

namespace eng {
namespace {
Vec2 g_screen{1280, 720};
int64_t g_lastFrame = -1;
const void* g_lastWorld = nullptr;
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

float Canvas::scaleFor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blending in log space makes 2x wider and 2x taller meet at the same scale.
    const float lw = std::log2(screen.x / reference.x), lh = std::log2(screen.y / reference.y);
    const float m = std::clamp(match, 0.0f, 1.0f);
    // For a 2560x720 screen, a 1280x720 reference and match 0.5, lw is 1 and lh is 0, which gives
    // 2^0.5, about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * m);
}

float Canvas::gridScale(Vec2 screen, Vec2 reference) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // The most whole screen pixels per art pixel that still leaves the canvas at
    // least the reference both ways: every screen shape gets the whole reference
    // layout, and each art pixel is the same square of screen pixels everywhere.
    const float k = std::floor(std::min(screen.x / reference.x, screen.y / reference.y) * kUnitsPerArtPixel + 1e-4f);
    return std::max(1.0f, k) / kUnitsPerArtPixel;
}

float Canvas::scale() const {
    return scaleMode == ScaleMode::ConstantPixelSize ? std::max(0.01f, scaleFactor) : gridScale(g_screen, referenceResolution);
}

int Canvas::pixelScale() const { return std::max(1, int(std::lround(scale() * kUnitsPerArtPixel))); }

Vec2 Canvas::size() const {
    const float s = scale();
    return {g_screen.x / s, g_screen.y / s};
}

Vec2 Canvas::screenSize() { return g_screen; }
void Canvas::setScreenSize(Vec2 size) {
    if (size.x > 0 && size.y > 0) g_screen = size;
}

const std::vector<Canvas*>& Canvas::all() { return registry(); }

void Canvas::onCreate() {
    registry().push_back(this);
    UiRaycast::install();
}

void Canvas::onDestroy() { std::erase(registry(), this); }

void Canvas::onUpdate() {
    // The first canvas to update this frame runs the pointer handling for all of them.
    const void* w = &World::current();
    // The world is compared as well, so equal frame numbers in two worlds do not count as the same
    // frame.
    if (g_lastFrame == Time::frameCount() && g_lastWorld == w) return;
    g_lastFrame = Time::frameCount();
    g_lastWorld = w;
    UiEvents::process();
}

}  // namespace eng
