/*
 * Drives the colour of one covering image through a single routine. onCreate makes the image if
 * none is set, fadeIn ends in black and fadeOut in clear, and both go through startFade. m_fade
 * holds the running routine, so a new fade replaces the old one instead of fighting it over the
 * colour.
 */
#include "camera/ScreenFader.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ScreenFader::onCreate() {
    bindMethod("FadeIn", [this] { fadeIn(); });
    bindMethod("FadeOut", [this] { fadeOut(); });
    if (fadeImage) return;
    // Children of the fader's own object, so that they go when it goes.
    eng::GameObject& overlay = eng::GameObject::create(gameObject().name() + " fade");
    overlay.transform().setParent(&transform(), false);
    overlay.addComponent<eng::RectTransform>();
    overlay.addComponent<eng::Canvas>().sortingOrder = sortingOrder;
    eng::GameObject& cover = eng::GameObject::create(gameObject().name() + " fade image");
    cover.transform().setParent(&overlay.transform(), false);
    cover.addComponent<eng::RectTransform>().stretch();
    fadeImage = &cover.addComponent<eng::Image>();
    // Starts clear, so a new cover hides nothing until a fade asks for it.
    fadeImage->color = {0, 0, 0, 0};
    fadeImage->raycastTarget = false;
}

eng::Color ScreenFader::color() const { return fadeImage ? fadeImage->color : eng::Color{0, 0, 0, 0}; }

void ScreenFader::show(eng::Color c) {
    if (fadeImage) fadeImage->color = c;
}

void ScreenFader::startFade(eng::Color to) {
    if (m_fade) stopRoutine(m_fade);
    m_fade = startRoutine(fade(to));
}

eng::Routine ScreenFader::fade(eng::Color to) {
    // A fade that replaces another starts from the colour reached so far.
    const eng::Color from = color();
    float t = 0;
    show(eng::Color::lerp(from, to, 0));
    co_await eng::nextFrame();
    while (true) {
        // t is the share of the fade done: with fadeSpeed 1.5 a frame of 0.015 seconds adds 0.01,
        // so a larger fadeSpeed fades more slowly.
        t += eng::Time::deltaTime() / fadeSpeed;
        if (t >= 1) break;
        show(eng::Color::lerp(from, to, t));
        co_await eng::nextFrame();
    }
    // The loop leaves before drawing the last step, so the end colour is set exactly here.
    show(to);
    m_fade = 0;
}

void ScreenFader::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& f = o.addComponent<ScreenFader>();
    fields().read(p, f);
}

const eng::FieldTable<ScreenFader>& ScreenFader::fields() {
    static const eng::FieldTable<ScreenFader> table{{"fadeSpeed", &ScreenFader::fadeSpeed}, {"sortingOrder", &ScreenFader::sortingOrder}};
    return table;
}
