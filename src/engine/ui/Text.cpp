#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Text::setText(std::string_view text) {
    if (m_text != text) m_text.assign(text);
}

const SpriteSheet* Text::glyphSheet() const {
    if (!m_glyphs && !glyphAtlas.empty()) m_glyphs = SpriteSheet::load(glyphAtlas);
    return m_glyphs;
}

const TextLayout& Text::layout() const {
    RectTransform* rt = rectTransform();
    return layoutFor(rt ? rt->rect().size() : Vec2{200, 50});
}

const TextLayout& Text::layoutFor(Vec2 box) const {
    TextLayoutSettings s;
    s.width = box.x;
    s.height = box.y;
    s.fontSize = fontSize;
    s.align = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    const bool same = m_built && m_builtText == m_text && s.width == m_builtSettings.width &&
                      s.height == m_builtSettings.height && s.fontSize == m_builtSettings.fontSize &&
                      s.align == m_builtSettings.align && s.wrap == m_builtSettings.wrap &&
                      s.lineSpacing == m_builtSettings.lineSpacing;
    if (same) return m_layout;
    if (richText) {
        RichText::parse(m_text, m_runs);
    } else {
        m_runs.clear();
        RichRun r;
        r.text = m_text;
        m_runs.push_back(std::move(r));
    }
    m_layout.build(m_runs, s);
    m_builtText = m_text;
    m_builtSettings = s;
    m_built = true;
    return m_layout;
}

}  // namespace eng
