#include "camera/ScreenFader.h"

#include "engine/Time.h"

void ScreenFader::startFade(eng::Color to) {
    if (m_fade) stopRoutine(m_fade);
    m_fade = startRoutine(fade(to));
}

eng::Routine ScreenFader::fade(eng::Color to) {
    // A fade that replaces another starts from the colour reached so far.
    const eng::Color from = FadeColor;
    float t = 0;
    FadeColor = eng::Color::lerp(from, to, 0);
    co_await eng::nextFrame();
    while (true) {
        t += eng::Time::deltaTime() / fadeSpeed;
        if (t >= 1) break;
        FadeColor = eng::Color::lerp(from, to, t);
        co_await eng::nextFrame();
    }
    FadeColor = to;
    m_fade = 0;
}
