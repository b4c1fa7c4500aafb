// Every art pixel one size on screen: the camera's whole-number scale on common
// screens, its target covering the screen, the sub-pixel remainder moving the
// picture by screen pixels; a drawn frame whose colour runs are whole art
// pixels; UI art on whole screen pixels, the same for every element.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/WorldDrawer.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/TextureRegistry.h"

namespace {

// One test screen in screen pixels, with the scale the camera is expected to choose for it.
struct Screen {
    float w, h;
    int scale;  // screen pixels per art pixel for a 150-pixel-high view
};
// The scale is the height over 150, rounded to the nearest whole number: 720 / 150 = 4.8 gives 5,
// 1080 / 150 = 7.2 gives 7, 360 / 150 = 2.4 gives 2. The width plays no part, which the upright
// 800x1280 entry shows with 8.53 giving 9. The tests below pick screens by index, so new entries
// belong at the end.
const Screen kScreens[] = {{1280, 720, 5}, {1920, 1080, 7}, {2560, 1440, 10}, {1366, 768, 5}, {640, 360, 2}, {800, 1280, 9}};

// Callers declare their World before calling this. The tag marks the object as the main camera,
// and z stays 0 because these tests look at x and y alone.
eng::Camera& makeCamera(eng::Vec2 at) {
    auto& o = eng::GameObject::create("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition({at.x, at.y, 0});
    return o.addComponent<eng::Camera>();
}

TEST(PixelGrid, TheTargetCoversTheScreenAtAWholeScaleCloseToTheView) {
    eng::World world;
    eng::Camera& cam = makeCamera({100, 40});
    for (const Screen& s : kScreens) {
        const eng::Vec2 screen{s.w, s.h};
        const eng::PixelView pv = cam.pixelView(screen);
        EXPECT_EQ(pv.scale, s.scale) << s.w << "x" << s.h;
        // The nearest whole scale: at most half a scale step from the view the level was made for.
        EXPECT_LE(std::abs(s.h / float(pv.scale) - 150), 75.0f / float(pv.scale) + 0.01f) << s.w << "x" << s.h;
        // Together these four checks say that the scaled target leaves no gap at the screen's
        // edges. Its top-left corner may lie outside the screen, at zero or below, and its far
        // edges must reach the screen's size or pass it.
        EXPECT_LE(pv.screenX, 0);
        EXPECT_LE(pv.screenY, 0);
        EXPECT_GE(pv.screenX + float(pv.targetW * pv.scale), s.w);
        EXPECT_GE(pv.screenY + float(pv.targetH * pv.scale), s.h);
        // A number equal to its own floor is whole. At 1366x768 and scale 5 the view is 273.2 art
        // pixels wide, so its left edge falls at 100 - 136.6 = -36.6; the target has to start on a
        // whole world pixel to the left of that and hide the surplus off screen.
        EXPECT_EQ(pv.world.minX, std::floor(pv.world.minX)) << "the target sits on the world's pixel grid";
        EXPECT_EQ(pv.world.maxY, std::floor(pv.world.maxY));
        // Touches land where the picture shows the world.
        const eng::Vec2 centre = cam.screenToWorld({s.w / 2, s.h / 2}, screen);
        // The camera stands at (100, 40), so the middle of the screen must map back there, within
        // half an art pixel.
        EXPECT_NEAR(centre.x, 100, 0.5f);
        EXPECT_NEAR(centre.y, 40, 0.5f);
    }
}

// Glides the camera in steps of one screen pixel and checks both halves of the result: the world
// under the screen's edge moves by exactly that step, while the target stays on whole screen
// pixels.
TEST(PixelGrid, TheRemainderMovesThePictureOneScreenPixelAtATime) {
    eng::World world;
    eng::Camera& cam = makeCamera({100, 40});
    for (const Screen& s : {kScreens[0], kScreens[1]}) {
        const eng::Vec2 screen{s.w, s.h};
        const float k = float(s.scale);
        float lastX = 0;
        // Three art pixels of travel, 15 steps at scale 5 and 21 at scale 7, so the offset passes
        // whole art pixels several times. Those are the places where the target's world grid has
        // to move on by one and the remainder starts again.
        for (int n = 0; n <= 3 * s.scale; ++n) {
            // y runs the opposite way to x, so negative offsets are covered by the same loop.
            cam.drawOffset = {float(n) / k, -float(n) / k};
            // The world at the screen's left edge follows the camera exactly, in steps of 1/scale.
            const eng::Vec2 edge = cam.screenToWorld({0, s.h / 2}, screen);
            // The first round has no earlier edge to compare with; it just fills lastX.
            if (n > 0) {
                EXPECT_NEAR(edge.x - lastX, 1 / k, 1e-3f) << s.w << "x" << s.h << " step " << n;
            }
            lastX = edge.x;
            const eng::PixelView pv = cam.pixelView(screen);
            EXPECT_EQ(pv.screenX, std::round(pv.screenX)) << "whole screen pixels";
            EXPECT_EQ(pv.screenY, std::round(pv.screenY));
        }
        // A size that does not change with the remainder: the target is made once.
        cam.drawOffset = {0.5f, 0.5f};
        // Half an art pixel against no offset at all: if the target's size followed the remainder,
        // these two views would differ.
        const eng::PixelView a = cam.pixelView(screen);
        cam.drawOffset = {};
        const eng::PixelView b = cam.pixelView(screen);
        EXPECT_EQ(a.targetW, b.targetW);
        EXPECT_EQ(a.targetH, b.targetH);
    }
}

// Lengths of the runs of one colour along row y that touch neither screen edge.
std::vector<int> innerRuns(SDL_Surface* s, int y) {
    // Works on a surface with four bytes per pixel, which is why the callers convert the loaded
    // picture first. For a row A A B B B C the result is {3}: the A run touches the left edge and
    // the C run the right one.
    std::vector<int> runs;
    // The pitch counts bytes and may include padding, so the row is found in bytes before the
    // pointer becomes one to whole pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    int start = 0;
    // x goes one past the last column so that the final run is closed too; the test x < s->w comes
    // first and keeps row[x] from being read there.
    for (int x = 1; x <= s->w; ++x) {
        if (x < s->w && row[x] == row[start]) continue;
        // A run at either edge may be cut short by the screen, so its length says nothing about
        // the pixel size.
        if (start > 0 && x < s->w) runs.push_back(x - start);
        start = x;
    }
    return runs;
}

TEST(PixelGrid, EveryArtPixelOfADrawnFrameIsTheSameWholeSize) {
    eng::World world;
    eng::Camera& cam = makeCamera({0, 0});
    // In screen pixels this is 1.85, 2.59 and 3.7 across at scales 5, 7 and 10, never a whole
    // number, so a picture drawn at the raw offset would not sit on the pixel grid.
    cam.drawOffset = {0.37f, -0.21f};  // halfway through a glide
    const eng::SpriteSheet* coin = eng::SpriteSheet::load("sprites/coin.json");
    ASSERT_NE(coin, nullptr);
    // Eight coins from x = -60 to 59, 17 apart, at heights that cycle through -10, -1 and 8. All
    // of them stay close to the middle of the screen, where the rows are sampled.
    for (int i = 0; i < 8; ++i) {
        auto& o = eng::GameObject::create("coin");
        o.transform().setPosition({float(i * 17 - 60), float(i % 3 * 9 - 10), 0});
        o.addComponent<eng::SpriteRenderer>(coin->sprite(i));
    }
    world.step();
    const auto dir = std::filesystem::path(CT_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    for (const Screen& s : {kScreens[0], kScreens[1], kScreens[2]}) {
        eng::Presenter p(true, int(s.w), int(s.h));
        ASSERT_TRUE(p.ok());
        p.draw();
        const auto file = dir / ("pixel_grid_" + std::to_string(int(s.w)) + ".png");
        ASSERT_TRUE(p.saveScreenshot(file));
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        ASSERT_NE(raw, nullptr);
        // innerRuns compares 32-bit pixels, and a loaded PNG may come in another format. The
        // conversion makes a new surface, so the raw one can be freed at once.
        SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        int runs = 0;
        // Every third row of the middle fifth of the screen: rows 288 to 431 on a 720-high screen,
        // which is 72 screen pixels or about 14 art pixels to either side of the centre.
        for (int y = int(s.h) * 2 / 5; y < int(s.h) * 3 / 5; y += 3)
            for (int r : innerRuns(png, y)) {
                ++runs;
                // Neighbouring art pixels of one colour merge into a longer run, so the length
                // need not equal the scale but must divide by it: at scale 5, runs of 5 or 15 pass
                // and 6 fails.
                EXPECT_EQ(r % s.scale, 0) << s.w << "x" << s.h << " row " << y << ": a run of " << r;
            }
        // A blank picture has no inner runs and would pass the loop above without a single check.
        EXPECT_GT(runs, 100) << "the coins are on screen";
        SDL_FreeSurface(png);
    }
}

// Reads the draw items rather than a picture: the sizes in them are already screen pixels, so the
// scale of each piece of art follows from its drawn size over its source size.
TEST(PixelGrid, UiArtIsDrawnOnWholeScreenPixelsTheSameForEveryElement) {
    eng::World world;
    auto& root = eng::GameObject::create("Canvas");
    root.addComponent<eng::RectTransform>();
    auto& canvas = root.addComponent<eng::Canvas>();
    const eng::SpriteSheet* panel = eng::SpriteSheet::load("ui/ui_panel.json");
    const eng::SpriteSheet* icons = eng::SpriteSheet::load("ui/ui_icons.json");
    ASSERT_TRUE(panel && icons && panel->slice().present);
    auto& box = eng::RectTransform::createChild("Panel", root, {0.5f, 0.5f}, {0, 0}, {300, 210});
    box.addComponent<eng::Image>(panel->sprite(0), eng::Image::Type::Sliced);
    // An icon laid out at 2.6 units per art pixel, another at 4.
    auto& small = eng::RectTransform::createChild("Small", root, {0.5f, 0.5f}, {-200, 0}, {42, 42});
    small.addComponent<eng::Image>(icons->sprite(0));
    auto& big = eng::RectTransform::createChild("Big", root, {0.5f, 0.5f}, {200, 0}, {64, 64});
    big.addComponent<eng::Image>(icons->sprite(1));
    world.step();
    // The width of the panel's left border in art pixels, which the slicing must keep unstretched.
    const int left = panel->slice().left;
    for (const Screen& s : {kScreens[0], kScreens[1], kScreens[2], kScreens[3]}) {
        eng::Canvas::setScreenSize({s.w, s.h});
        const int px = canvas.pixelScale();
        // Four screen pixels per art pixel at a height of 720, in proportion elsewhere and
        // rounded: 1080 gives 6, 1440 gives 8, and 768 gives 4.27, so 4. The lower bound of 1
        // keeps art visible on very small screens.
        EXPECT_EQ(px, std::max(1, int(std::lround(s.h / 720 * 4)))) << s.w << "x" << s.h;
        eng::WorldDrawer d;
        d.build({s.w, s.h});
        bool corner = false;
        int iconsSeen = 0;
        for (const eng::DrawItem& it : d.ui().items()) {
            // Of the pieces of the sliced panel, the corner is the one whose source rectangle
            // starts at the frame's own origin.
            if (it.texture == panel->texture() && it.sx == panel->frames()[0].x && it.sy == panel->frames()[0].y) {
                corner = true;
                EXPECT_EQ(it.w, float(left * px)) << "the corner's art pixels are " << px << " screen pixels";
            }
            if (it.texture == icons->texture()) {
                ++iconsSeen;
                // The drawn width must be a whole multiple of the source width. The two icons are
                // laid out at different sizes, so this holds only if the drawing snaps them
                // instead of using the layout size as it is.
                EXPECT_EQ(std::fmod(it.w, float(it.sw)), 0) << "whole pixels across";
                EXPECT_EQ(it.w / float(it.sw), it.h / float(it.sh)) << "square pixels";
                EXPECT_EQ(it.x, std::round(it.x));
            }
        }
        EXPECT_TRUE(corner);
        // Both icons were found, so the checks inside the loop did run for each of them.
        EXPECT_EQ(iconsSeen, 2);
    }
    // The screen size is static and outlives this test's world, so it goes back to 1280x720 for
    // the tests that follow.
    eng::Canvas::setScreenSize({1280, 720});
}

}  // namespace

namespace {

// Lengths of the runs of one colour down column x that touch neither screen edge.
std::vector<int> innerColumnRuns(SDL_Surface* s, int x) {
    std::vector<int> runs;
    // Finds the row in bytes, then indexes it by whole 32-bit pixels. It has no bounds check, so
    // the loop tests y < s->h before calling it.
    auto at = [&](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x]; };
    int start = 0;
    for (int y = 1; y <= s->h; ++y) {
        if (y < s->h && at(y) == at(start)) continue;
        // The same edge rule as in innerRuns, turned to the top and bottom.
        if (start > 0 && y < s->h) runs.push_back(y - start);
        start = y;
    }
    return runs;
}

TEST(PixelGrid, EveryFontPixelOfADrawnTextIsTheSameWholeSize) {
    eng::World world;
    auto& root = eng::GameObject::create("Canvas");
    root.addComponent<eng::RectTransform>();
    root.addComponent<eng::Canvas>();
    // 28 units: 1.75, 2.625 and 3.5 screen pixels a font pixel as laid out.
    auto& en = eng::RectTransform::createChild("English", root, {0.5f, 0.5f}, {0, 60}, {900, 60});
    en.addComponent<eng::Text>("Carrot Trail: 42 coins!", 28, eng::TextAlign::Center);
    auto& zh = eng::RectTransform::createChild("Chinese", root, {0.5f, 0.5f}, {0, -60}, {900, 60});
    zh.addComponent<eng::Text>("胡萝卜小径 金币", 28, eng::TextAlign::Center);
    world.step();
    const auto dir = std::filesystem::path(CT_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    for (const Screen& s : {kScreens[0], kScreens[1], kScreens[2]}) {
        eng::Presenter p(true, int(s.w), int(s.h));
        ASSERT_TRUE(p.ok());
        eng::WorldDrawer d;
        d.build({s.w, s.h});
        // Stays 0 if no glyph item is found, which the assertion below turns into a failure. Both
        // texts are laid out at the same size, so it does not matter which glyph sets it last.
        float size = 0;
        for (const eng::DrawItem& it : d.ui().items())
            if (it.texture == eng::TextureRegistry::kGlyphs) size = it.glyphSize;
        ASSERT_GT(size, 0) << "the texts are drawn";
        // The glyph size in screen pixels over the 16 pixels of the font's cell: 32 gives 2, 48
        // gives 3. An unsnapped 28 would also round to 2, and the runs measured below would then
        // fail to divide by it.
        const int k = std::max(1, int(std::lround(size / 16)));
        p.draw();
        const auto file = dir / ("pixel_grid_text_" + std::to_string(int(s.w)) + ".png");
        ASSERT_TRUE(p.saveScreenshot(file));
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        ASSERT_NE(raw, nullptr);
        SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        // Failures are counted instead of reported one by one, since whole frames are scanned in
        // both directions and one wrong size would give thousands of messages.
        int runs = 0, bad = 0;
        for (int y = 0; y < png->h; ++y)
            for (int r : innerRuns(png, y)) ++runs, bad += r % k != 0;
        for (int x = 0; x < png->w; ++x)
            for (int r : innerColumnRuns(png, x)) ++runs, bad += r % k != 0;
        EXPECT_GT(runs, 200) << "the glyphs are on screen";
        EXPECT_EQ(bad, 0) << s.w << "x" << s.h << ": runs that are not whole font pixels of " << k << " screen pixels";
        SDL_FreeSurface(png);
    }
    eng::Canvas::setScreenSize({1280, 720});
}

TEST(PixelGrid, ATextSnapsToTheNearestWholeFontPixelOnlyWhereItStillFits) {
    // {screen pixels a unit, box width, text, screen pixels a font pixel}
    struct Case {
        float scale, width;
        const char* text;
        float fontPixel;
    } cases[] = {
        {1.0f, 400, "Play", 2},      // 28 -> 32
        {1.5f, 400, "Play", 3},      // 42 -> 48
        {2.0f, 400, "Play", 4},      // 56 -> 64
        {1.0f, 56, "Play", 1},       // 32 would wrap the word: 16
        {1.5f, 56, "Play", 2},       // 48 would wrap: 32
        {1.0f, 56, "开始", 1},       // two wide cells, the same
        {2.0f, 400, "<size=50%>x</size>Play", 4},
    };
    for (const Case& c : cases) {
        eng::Text t(c.text, 28);
        const eng::TextLayout& plain = t.layoutFor({c.width, 40});
        // Copied out before the second layout call, so the comparison does not depend on whether
        // the text reuses the layout it returned by reference.
        const int lines = plain.lineCount();
        const eng::TextLayout& lay = t.layoutOnScreen({c.width, 40}, c.scale);
        // back() on an empty list is undefined, so this has to stop the test.
        ASSERT_FALSE(lay.glyphs().empty());
        // Snapping upwards must not cost a line: where the larger size would wrap, the smaller one
        // is expected.
        EXPECT_EQ(lay.lineCount(), lines) << c.text << " in " << c.width;
        EXPECT_LE(lay.contentSize().x, c.width + 0.01f) << c.text;
        // Size in units times scale is the size in screen pixels: at scale 1.5 a glyph of 32 units
        // covers 48, three screen pixels for each of 16 font pixels. The last glyph is used
        // because the last case opens with a half-size run.
        EXPECT_FLOAT_EQ(lay.glyphs().back().size * c.scale, 16 * c.fontPixel) << c.text << " at " << c.scale;
        for (const eng::LaidGlyph& g : lay.glyphs()) {
            const float px = g.size * c.scale / 16;
            EXPECT_FLOAT_EQ(px, std::round(px)) << c.text << ": every run on whole pixels";
        }
    }
}

}  // namespace
