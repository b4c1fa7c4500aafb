#pragma once
// A UI text with rich-text markup (RichText.h), laid out in its rectangle. The
// layout is rebuilt only when the text, the size or the settings change.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class SpriteSheet;

class Text : public Copyable<Text, Graphic> {
public:
    Text() = default;
    explicit Text(std::string t, float size = 32, TextAlign a = TextAlign::TopLeft)
        : fontSize(size), alignment(a), m_text(std::move(t)) {}

    float fontSize = 32;
    TextAlign alignment = TextAlign::TopLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // Only the first N laid-out characters are drawn (-1: all); the layout stays
    // that of the whole text, so a typed line never jumps while it is revealed.
    int maxVisibleCharacters = -1;
    std::string glyphAtlas = "ui/ui_glyphs.json";

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    const TextLayout& layout() const;  // for the current rectangle
    const TextLayout& layoutFor(Vec2 boxSize) const;
    const SpriteSheet* glyphSheet() const;

private:
    std::string m_text;
    mutable std::vector<RichRun> m_runs;
    mutable TextLayout m_layout;
    mutable std::string m_builtText;
    mutable TextLayoutSettings m_builtSettings;
    mutable bool m_built = false;
    mutable const SpriteSheet* m_glyphs = nullptr;
};

}  // namespace eng
