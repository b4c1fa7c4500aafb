#pragma once
// Fades a full-screen image to opaque black or to clear. The image's colour is
// FadeColor; the UI layer draws the image with it.
#include "engine/Component.h"
#include "engine/Math.h"

class ScreenFader : public eng::Component {
public:
    eng::Color FadeColor{0, 0, 0, 0};
    float fadeSpeed = 1.5f;  // seconds a fade takes

    void FadeIn() { startFade({0, 0, 0, 1}); }
    void FadeOut() { startFade({0, 0, 0, 0}); }

private:
    void startFade(eng::Color to);
    eng::Routine fade(eng::Color to);
    eng::RoutineId m_fade = 0;
};
