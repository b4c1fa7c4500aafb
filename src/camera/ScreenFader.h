#pragma once
// Fades a full-screen image to opaque black or to clear. Without an image of its
// own it makes one: a canvas of its own over the screen, with a plain image
// stretched across it that never catches a tap.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Image;
}

class ScreenFader : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<ScreenFader>& fields();
    eng::Image* fadeImage = nullptr;  // the UI image covering the screen
    float fadeSpeed = 1.5f;           // seconds a fade takes
    int sortingOrder = 100;           // of the canvas it makes: over the level's HUD and windows

    void fadeIn() { startFade({0, 0, 0, 1}); }
    void fadeOut() { startFade({0, 0, 0, 0}); }
    eng::Color color() const;

    void onCreate() override;

private:
    void startFade(eng::Color to);
    void show(eng::Color c);
    eng::Routine fade(eng::Color to);
    eng::RoutineId m_fade = 0;
};
