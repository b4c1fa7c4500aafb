#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Text::setText(std::string_view text) {
    if (m_text == text) return;
    m_text.assign(text);
    m_runsOf = -1;
    makeRoom();
}

std::unique_ptr<Component> Text::clone() const {
    std::unique_ptr<Component> copy = Copyable::clone();
    static_cast<const Text&>(*copy).makeRoom();
    return copy;
}

void Text::parseRuns() const {
    if (m_runsOf == int8_t(richText)) return;
    if (richText) {
        RichText::parse(m_text, m_runs);
    } else {
        // One plain run, its string's memory kept from the last layout.
        m_runs.resize(1);
        std::string text = std::move(m_runs.front().text);
        m_runs.front() = RichRun{};
        text.assign(m_text);
        m_runs.front().text = std::move(text);
    }
    m_runsOf = int8_t(richText);
}

void Text::makeRoom() const {
    if (m_text.empty()) return;  // room comes with the first text set
    parseRuns();
    size_t glyphs = 0;  // at most one per byte of a run's text, one per sprite
    for (const RichRun& r : m_runs) glyphs += r.sprite >= 0 ? 1 : r.text.size();
    for (Built* c : {&m_plain, &m_onScreen}) {
        c->layout.reserve(glyphs);
        c->text.reserve(m_text.size());
    }
}

const SpriteSheet* Text::glyphSheet() const {
    if (!m_glyphs && !glyphAtlas.empty()) m_glyphs = SpriteSheet::load(glyphAtlas);
    return m_glyphs;
}

const TextLayout& Text::layout() const {
    RectTransform* rt = rectTransform();
    return layoutFor(rt ? rt->rect().size() : Vec2{200, 50});
}

TextLayoutSettings Text::settingsFor(Vec2 box) const {
    TextLayoutSettings s;
    s.width = box.x;
    s.height = box.y;
    s.fontSize = fontSize;
    s.align = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    return s;
}

const TextLayout& Text::build(Built& c, const TextLayoutSettings& s) const {
    if (c.built && c.text == m_text && c.settings == s && c.richText == richText) return c.layout;
    parseRuns();
    c.layout.build(m_runs, s);
    c.text = m_text;
    c.settings = s;
    c.richText = richText;
    c.built = true;
    return c.layout;
}

const TextLayout& Text::layoutFor(Vec2 box) const { return build(m_plain, settingsFor(box)); }

const TextLayout& Text::layoutOnScreen(Vec2 box, float screenPerUnit) const {
    if (!(screenPerUnit > 0)) return layoutFor(box);
    TextLayoutSettings s = settingsFor(box);
    s.sizeStep = FontMetrics::kCellPixels / screenPerUnit;
    // The nearest whole size, unless the text then takes more lines or more room
    // than its box (or than the laid-out size took, for a text already larger).
    if (m_onScreen.built && m_onScreen.text == m_text && m_onScreen.richText == richText) {
        TextLayoutSettings down = s;
        down.snapDown = true;
        if (m_onScreen.settings == s || m_onScreen.settings == down) return m_onScreen.layout;
    }
    const TextLayout& near = build(m_onScreen, s);
    // One line inside the box fits whatever the laid-out size did (a changing
    // counter is then laid out once a frame, not twice).
    const Vec2 got = near.contentSize();
    if (near.lineCount() <= 1 && got.x <= box.x + 0.01f && got.y <= box.y + 0.01f) return near;
    const TextLayout& plain = layoutFor(box);
    const Vec2 room{std::max(box.x, plain.contentSize().x) + 0.01f, std::max(box.y, plain.contentSize().y) + 0.01f};
    if (near.lineCount() <= plain.lineCount() && got.x <= room.x && got.y <= room.y) return near;
    s.snapDown = true;
    return build(m_onScreen, s);
}

}  // namespace eng
