// A text gets the room for its layouts when it is set: a window that opens
// mid-level lays its texts out for the first time without allocating.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/ui/Text.h"

using testing_allocs::AllocationScope;

namespace {

// Longer than the room every layout keeps anyway, wrapped onto many lines, with
// tags, sprites, a newline and a character of more than one byte.
const std::string kLong =
    "Hold the button to jump <color=#FFD54A>higher</color>: the longer you hold, the higher the "
    "bunny goes.\n<sprite=2> carrots and <sprite=0> coins are yours to keep, caf\xC3\xA9 included.";

// What the drawer asks of a text: its layout on the screen and, where that does
// not fit, the laid-out one; in a narrow box, so that it wraps a lot.
int layOut(const eng::Text& t) {
    const eng::TextLayout& onScreen = t.layoutOnScreen({220, 600}, 1.5f);
    t.layoutFor({220, 600});
    return onScreen.lineCount();
}

TEST(TextRoom, ATextLaysOutForTheFirstTimeWithoutAllocating) {
    layOut(eng::Text("warm up the font's tables"));
    struct Case {
        const char* name;
        std::function<std::unique_ptr<eng::Text>()> make;
    };
    const Case cases[] = {
        {"built with its text", [] { return std::make_unique<eng::Text>(kLong, 32); }},
        {"set after it was built empty",
         [] {
             auto t = std::make_unique<eng::Text>("", 32);
             t->setText(kLong);
             return t;
         }},
        {"a copy of a template's text",
         [] {
             eng::Text original(kLong, 32);
             std::unique_ptr<eng::Component> copy = original.clone();
             return std::unique_ptr<eng::Text>(static_cast<eng::Text*>(copy.release()));
         }},
        {"set longer after a short one was laid out",
         [] {
             auto t = std::make_unique<eng::Text>("00:08", 32);
             layOut(*t);
             t->setText(kLong);
             return t;
         }},
        {"plain, its markup shown",
         [] {
             auto t = std::make_unique<eng::Text>("", 32);
             t->richText = false;
             t->setText(kLong);
             return t;
         }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<eng::Text> t = c.make();
        AllocationScope scope;
        const int lines = layOut(*t);
        EXPECT_EQ(scope.count(), 0) << c.name;
        EXPECT_GT(lines, 8) << c.name;
        EXPECT_GT(t->layoutFor({220, 600}).glyphs().size(), 100u) << c.name;
    }
}

TEST(TextRoom, RoomMadeForATextLaysItOutAsBefore) {
    // The same text laid out in a text that never had room made (its runs parsed
    // at layout time) and in one that had: the glyphs land in the same places.
    eng::Text grown("", 32);
    grown.setText("x");
    grown.layoutFor({220, 600});
    grown.setText(kLong);
    const eng::Text roomy(kLong, 32);
    const auto& a = grown.layoutFor({220, 600}).glyphs();
    const auto& b = roomy.layoutFor({220, 600}).glyphs();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].codepoint, b[i].codepoint) << i;
        EXPECT_EQ(a[i].sprite, b[i].sprite) << i;
        EXPECT_FLOAT_EQ(a[i].x, b[i].x) << i;
        EXPECT_FLOAT_EQ(a[i].y, b[i].y) << i;
    }
    // Markup switched off after the text was set is laid out as plain text.
    eng::Text plain(kLong, 32);
    plain.richText = false;
    EXPECT_EQ(plain.layoutFor({220, 600}).glyphs().front().codepoint, U'H');
    EXPECT_GT(plain.layoutFor({220, 600}).glyphs().size(), b.size());
}

}  // namespace
