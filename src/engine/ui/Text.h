#pragma once
// A UI text with rich-text markup (RichText.h), laid out in its rectangle. The
// layout is rebuilt only when the text, the size or the settings change. Setting
// the text makes the layouts' room for it, so that a text first laid out
// mid-level (a window opening) allocates nothing then.
#include <cstdint>
#include <memory>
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
        : fontSize(size), alignment(a), m_text(std::move(t)) {
        makeRoom();
    }
    // A copy (a pooled window's text) gets the room of its own.
    std::unique_ptr<Component> clone() const override;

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
    // The layout as drawn on a screen of `screenPerUnit` screen pixels per canvas
    // unit: font sizes snapped to whole font pixels (the nearest, or the one below
    // where the nearest would no longer fit the box as the laid-out size does).
    const TextLayout& layoutOnScreen(Vec2 boxSize, float screenPerUnit) const;
    const SpriteSheet* glyphSheet() const;

private:
    struct Built {
        TextLayout layout;
        std::string text;
        TextLayoutSettings settings;
        bool richText = true;
        bool built = false;
    };
    TextLayoutSettings settingsFor(Vec2 box) const;
    // The runs of the current text, parsed once per text (and richText setting).
    void parseRuns() const;
    void makeRoom() const;
    const TextLayout& build(Built& cache, const TextLayoutSettings& s) const;

    std::string m_text;
    mutable std::vector<RichRun> m_runs;
    mutable int8_t m_runsOf = -1;  // the richText setting m_runs were parsed with, -1 none
    mutable Built m_plain, m_onScreen;
    mutable const SpriteSheet* m_glyphs = nullptr;
};

}  // namespace eng
