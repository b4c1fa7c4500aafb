// Rich-text markup and its layout: nested tags, glyph runs, unknown tags as text,
// wrapping and alignment on Unifont's cells.
#include <gtest/gtest.h>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

using eng::RichRun;
using eng::RichText;

TEST(RichText, TheRunTimeTextNestsSizeInsideVoffset) {
    // The level timer's format after formatting.
    auto runs = RichText::parse("01:05<voffset=0.5em><size=60%> 042");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "01:05");
    EXPECT_FLOAT_EQ(runs[0].sizeScale, 1);
    EXPECT_EQ(runs[1].text, " 042");
    EXPECT_FLOAT_EQ(runs[1].sizeScale, 0.6f);
    EXPECT_FLOAT_EQ(runs[1].voffset, 0.5f);
    EXPECT_TRUE(runs[1].voffsetEm);
}

TEST(RichText, GlyphsColoursAndClosingTags) {
    auto runs = RichText::parse("<sprite=2> 12 <color=#FF8000>hot <size=50%>small</color> still</size> end<sprite=5>");
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].sprite, 2);
    EXPECT_EQ(runs[1].text, " 12 ");
    EXPECT_FALSE(runs[1].hasColor);
    EXPECT_EQ(runs[2].text, "hot ");
    EXPECT_TRUE(runs[2].hasColor);
    EXPECT_NEAR(runs[2].color.r, 1, 1e-6);
    EXPECT_NEAR(runs[2].color.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(runs[2].color.b, 0, 1e-6);
    EXPECT_EQ(runs[3].text, "small");
    EXPECT_TRUE(runs[3].hasColor);
    EXPECT_FLOAT_EQ(runs[3].sizeScale, 0.5f);
    // </color> closed the colour but left the size open.
    EXPECT_EQ(runs[4].text, " still");
    EXPECT_FALSE(runs[4].hasColor);
    EXPECT_FLOAT_EQ(runs[4].sizeScale, 0.5f);
    EXPECT_EQ(runs[5].text, " end");
    EXPECT_FLOAT_EQ(runs[5].sizeScale, 1);
    EXPECT_EQ(runs[6].sprite, 5);
}

TEST(RichText, AnythingElseStaysText) {
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"<b>bold</b>", "<b>bold</b>"},
        {"a < b > c", "a < b > c"},
        {"<sprite=x>", "<sprite=x>"},
        {"<color=red>x</color>", "<color=red>x"},  // a stray closer is dropped
        {"<size=-3>x", "<size=-3>x"},
        {"<<sprite=0>", "<\xEF\xBF\xBC"},
        {"tail <", "tail <"},
        {"</voffset>ok", "ok"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::plain(c.markup), c.plain) << c.markup;
}

TEST(TextLayout, WrapsAtSpacesAndBetweenChineseCharacters) {
    eng::TextLayoutSettings s;
    s.fontSize = 16;  // 8 per Latin character, 16 per Chinese one
    s.width = 80;
    eng::TextLayout lay;
    lay.build(RichText::parse("carrots and coins"), s);
    ASSERT_EQ(lay.lineCount(), 2);
    // "carrots and " fits in 80 only up to "carrots " (64) + "and" = 88: "and" goes down.
    EXPECT_EQ(lay.glyphs()[8].codepoint, U'a');
    EXPECT_EQ(lay.glyphs()[8].line, 1);
    EXPECT_FLOAT_EQ(lay.glyphs()[8].x, 0);
    lay.build(RichText::parse("胡萝卜和金币"), s);  // no spaces: breaks between characters
    ASSERT_EQ(lay.lineCount(), 2);
    EXPECT_EQ(lay.glyphs()[5].line, 1);
    EXPECT_FLOAT_EQ(lay.glyphs()[5].x, 0);
    EXPECT_FLOAT_EQ(lay.glyphs()[4].x, 64);
}

TEST(TextLayout, GlyphsAreEmSquaresAndLinesAlign) {
    eng::TextLayoutSettings s;
    s.fontSize = 32;
    s.width = 200;
    s.height = 100;
    s.align = eng::TextAlign::Center;
    eng::TextLayout lay;
    lay.build(RichText::parse("<sprite=0>12\nx"), s);
    ASSERT_EQ(lay.lineCount(), 2);
    const auto& g = lay.glyphs();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].sprite, 0);
    EXPECT_FLOAT_EQ(g[0].w, 32);
    // Line 1 is 32 + 16 + 16 = 64 wide, centred in 200.
    EXPECT_FLOAT_EQ(g[0].x, 68);
    EXPECT_FLOAT_EQ(g[3].x, 92);  // "x" alone: 16 wide
    // Two 32-high lines centred in 100.
    EXPECT_FLOAT_EQ(g[0].y, 18);
    EXPECT_FLOAT_EQ(g[3].y, 50);
    lay.build(RichText::parse("a<voffset=0.5em>b"), s);
    EXPECT_FLOAT_EQ(lay.glyphs()[1].y, lay.glyphs()[0].y - 16);  // raised by half an em
}

TEST(TextLayout, NoWrapKeepsOneLine) {
    eng::TextLayoutSettings s;
    s.fontSize = 16;
    s.width = 10;
    s.wrap = false;
    eng::TextLayout lay;
    lay.build(RichText::parse("no wrap here"), s);
    EXPECT_EQ(lay.lineCount(), 1);
    EXPECT_FLOAT_EQ(lay.contentSize().x, 96);
}
