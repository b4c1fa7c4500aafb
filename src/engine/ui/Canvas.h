#pragma once
// The root of a UI tree, drawn over the world in screen pixels. Its scaler makes
// the layout resolution-independent: with ScaleWithScreenSize the canvas is drawn on
// the screen's UI pixel grid (gridScale), at least the reference resolution both
// ways. scaleFor is the older blend of the width and height ratios in log space
// by `matchWidthOrHeight` (0 = match width, 1 = match height), kept for callers
// that ask for it by name.
// The canvas also runs the frame's UI pointer handling (buttons, sliders) once per
// frame and installs the probe behind Input::isPointerOverUI.
#include "engine/Component.h"
#include <vector>

#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas : public Copyable<Canvas> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 1;
    float scaleFactor = 1;  // ConstantPixelSize only
    int sortingOrder = 0;   // higher canvases draw on top and are hit first

    static float scaleFor(Vec2 screen, Vec2 reference, float match);
    // The scale a ScaleWithScreenSize canvas draws at: one whole number of screen
    // pixels per art pixel for the screen (the same for every canvas), the most
    // that keeps the canvas at least `reference` in both directions.
    static float gridScale(Vec2 screen, Vec2 reference);
    float scale() const;            // for the current screen size
    // Screen pixels per UI art pixel on the current screen: whole, the same for
    // every element drawn at the art's usual size (kUnitsPerArtPixel units a pixel).
    static constexpr float kUnitsPerArtPixel = 4;
    int pixelScale() const;
    Vec2 size() const;              // the canvas in canvas units
    Rect rect() const { return {0, 0, size().x, size().y}; }

    // The screen the UI lays out for, in pixels; the presenter sets it, headless
    // runs keep 1280x720.
    static Vec2 screenSize();
    static void setScreenSize(Vec2 size);

    // Every canvas that exists, in creation order.
    static const std::vector<Canvas*>& all();
    UiXform rootXform() const { float s = scale(); return {s, s, 0, 0}; }

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;
};

}  // namespace eng
