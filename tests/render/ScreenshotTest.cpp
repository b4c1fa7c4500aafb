// Off-screen drawing through the SDL presenter: exact colours at chosen pixels,
// and the showcase frame (tiles, parallax, animated sprites, particles, UI).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MapData.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParallaxBackground.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Channels from 0 to 255, held as int so that differences between two colours can go negative.
struct Rgba {
    int r, g, b, a;
};

// Loads a picture and owns the converted surface until it goes out of scope. If loading or
// conversion fails s stays null, so the tests assert it before calling at(). Keep one object per
// surface and do not copy it, since the destructor frees s.
struct Png {
    SDL_Surface* s = nullptr;
    explicit Png(const std::filesystem::path& f) {
        if (SDL_Surface* raw = IMG_Load(f.string().c_str())) {
            // RGBA32 means the bytes lie in memory as red, green, blue, alpha on either byte
            // order, which is what lets at() read them by index.
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Png() {
        if (s) SDL_FreeSurface(s);
    }
    // Needs a loaded surface and a point inside it; nothing is checked here.
    Rgba at(int x, int y) const {  // origin top-left, as image viewers show it
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// Creating a directory that already exists is no error, so each test can call this without caring
// which one runs first.
std::filesystem::path outDir() {
    auto d = std::filesystem::path(CT_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(d);
    return d;
}

// Anchors are fractions of the parent with {0, 0} at the bottom-left and {1, 1} at the top-right,
// and y grows upwards. An element in the top-left corner therefore has anchor {0, 1} and an offset
// such as {16, -16}, which moves it right and down.
eng::GameObject& uiElement(const char* name, eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
    return eng::RectTransform::createChild(name, parent, anchor, pos, size);
}

// Puts a few plain shapes at known places and compares single pixels, so that a shift, a wrong
// scale or a wrong blend shows up as a wrong colour.
TEST(Screenshot, FixtureColoursLandOnTheirPixels) {
    eng::World world;
    auto& camObj = eng::GameObject::create("Main Camera");
    camObj.setTag("MainCamera");
    auto& cam = camObj.addComponent<eng::Camera>();
    cam.backgroundColor = {1, 0, 1, 1};  // magenta where nothing is drawn
    camObj.transform().setPosition({0, 0, 0});
    // A coin at the view's centre, one whitened by the flash, one tinted and mirrored.
    const eng::SpriteSheet* coin = eng::SpriteSheet::load("sprites/coin.json");
    ASSERT_NE(coin, nullptr);
    auto& plain = eng::GameObject::create("coin");
    plain.addComponent<eng::SpriteRenderer>(coin->sprite(0));
    auto& flashed = eng::GameObject::create("flashed");
    flashed.transform().setPosition({-40, 0, 0});
    // A flash amount of 1 replaces the sprite's colours with white entirely, so the expected pixel
    // does not depend on the art.
    flashed.addComponent<eng::SpriteRenderer>(coin->sprite(0)).setFloat("_FlashAmount", 1);
    auto& canvasObj = eng::GameObject::create("Canvas");
    canvasObj.addComponent<eng::RectTransform>();
    canvasObj.addComponent<eng::Canvas>();
    auto& box = uiElement("Box", canvasObj, {0, 0}, {0, 0}, {100, 50});  // bottom-left 100x50 units
    box.addComponent<eng::Image>().color = {0, 1, 0, 1};
    auto& faded = uiElement("Faded", canvasObj, {1, 1}, {0, 0}, {100, 50});  // top-right, half alpha by its group
    faded.addComponent<eng::Image>().color = {0, 0, 1, 1};
    faded.addComponent<eng::CanvasGroup>().alpha = 0.5f;
    world.step();

    eng::Presenter p(true, 640, 360);  // canvas scale 0.5; 2 screen pixels per art pixel (320x180 shown)
    ASSERT_TRUE(p.ok());
    p.draw();
    const auto file = outDir() / "fixture.png";
    ASSERT_TRUE(p.saveScreenshot(file));
    Png png(file);
    ASSERT_TRUE(png.s);
    ASSERT_EQ(png.s->w, 640);
    ASSERT_EQ(png.s->h, 360);
    // Allows 2 per channel for rounding while blending. Alpha is not compared, so the fourth
    // number of the wanted colour has no effect.
    auto near = [](Rgba c, Rgba want) {
        return std::abs(c.r - want.r) <= 2 && std::abs(c.g - want.g) <= 2 && std::abs(c.b - want.b) <= 2;
    };
    EXPECT_TRUE(near(png.at(5, 5), {255, 0, 255, 255}));       // clear colour
    EXPECT_TRUE(near(png.at(10, 350), {0, 255, 0, 255}));      // the box, 50x25 screen pixels at the bottom-left
    EXPECT_FALSE(near(png.at(60, 350), {0, 255, 0, 255}));     // just right of it
    // Red is half of the magenta's 255, about 128, and blue is full in both layers. An alpha that
    // was ignored would give red 0.
    EXPECT_TRUE(near(png.at(630, 5), {128, 0, 255, 255}));     // blue at half alpha over magenta
    // The coin's centre is gold, not background; the flashed coin is white there.
    const Rgba c = png.at(320, 180);
    EXPECT_FALSE(near(c, {255, 0, 255, 255}));
    // Loose bounds, much red and little blue, so that small changes to the coin's art do not break
    // the test.
    EXPECT_GT(c.r, 150);
    EXPECT_LT(c.b, 120);
    // The scale here is 2, so the coin 40 art pixels left of the centre is sampled at 320 - 80 =
    // 240.
    const int fx = 320 - 40 * cam.pixelScale({640, 360});  // whole screen pixels per art pixel
    EXPECT_TRUE(near(png.at(fx, 180), {255, 255, 255, 255}));
}

// Runs a full scene for 120 steps and saves one frame for people to look at. The assertions cover
// what can be stated in numbers: the window's animation and the slider's fill.
TEST(Screenshot, Showcase) {
    eng::World world;
    auto& camObj = eng::GameObject::create("Main Camera");
    camObj.setTag("MainCamera");
    camObj.addComponent<eng::Camera>();
    camObj.transform().setPosition({150, 75, 0});
    // Three wrapping background layers, far to near.
    int order = 0;
    // Naming std::pair in the first entry fixes the type for the other two. order counts up, so
    // the nearer layers get the higher drawing order.
    for (auto [img, k] : {std::pair{"backgrounds/world0_far.png", 0.0f}, {"backgrounds/world0_mid.png", 0.3f},
                          {"backgrounds/world0_near.png", 0.6f}}) {
        auto& bg = eng::GameObject::create(img);
        bg.addComponent<eng::ParallaxBackground>(img, k, order++);
    }
    eng::MapData::loadIntoScene("scenes/ui_demo.tmj");
    auto& bunny = eng::GameObject::create("bunny");
    bunny.transform().setPosition({90, 40, 0});
    bunny.addComponent<eng::SpriteRenderer>();
    bunny.addComponent<eng::Animator>("anim/bunny.anim.json");
    auto& mirrored = eng::GameObject::create("bunny mirrored");
    mirrored.transform().setPosition({215, 104, 0});
    // A negative x scale mirrors the sprite, and this object also carries a tint, so both are seen
    // together with an animation.
    mirrored.transform().setLocalScale({-1, 1, 1});
    mirrored.addComponent<eng::SpriteRenderer>().color = {1, 0.7f, 0.7f, 1};
    mirrored.addComponent<eng::Animator>("anim/bunny.anim.json");
    for (int i = 0; i < 3; ++i) {
        auto& coin = eng::GameObject::create("coin");
        coin.transform().setPosition({130.0f + 20 * i, 70, 0});
        coin.addComponent<eng::SpriteRenderer>();
        coin.addComponent<eng::Animator>("anim/coin.anim.json");
    }
    auto& carrot = eng::GameObject::create("carrot");
    carrot.transform().setPosition({200, 50, 0});
    carrot.addComponent<eng::SpriteRenderer>();
    carrot.addComponent<eng::Animator>("anim/carrot.anim.json");
    auto& sparks = eng::GameObject::create("sparks");
    sparks.transform().setPosition({245, 40, 0});
    auto& pe = sparks.addComponent<eng::ParticleEmitter>();
    // With a lifetime of 0.8 seconds about 24 particles are alive at once, to which the burst in
    // the frame loop adds 20.
    pe.rateOverTime = 30;
    pe.startColor = {1, 0.9f, 0.3f, 1};
    // Alpha 0 at the end makes the particles fade out instead of vanishing.
    pe.endColor = {1, 0.3f, 0.1f, 0};
    pe.lifetime = 0.8f;
    pe.sortingLayer = "Effects";

    // UI: a counters panel with rich text, a button, a slider and a window that animates in.
    auto& canvasObj = eng::GameObject::create("Canvas");
    canvasObj.addComponent<eng::RectTransform>();
    canvasObj.addComponent<eng::Canvas>();
    auto& panel = uiElement("Counters", canvasObj, {0, 1}, {16, -16}, {560, 200});
    auto& panelImg = panel.addComponent<eng::Image>(eng::SpriteSheet::load("ui/ui_panel.json")->sprite(0),
                                                   eng::Image::Type::Sliced);
    (void)panelImg;
    auto& counters = uiElement("Text", panel, {0, 1}, {24, -20}, {520, 170});
    // One string covers the text features side by side: inline icons, a colour tag, a tag named
    // unknown, Chinese characters, and a raised run at a smaller size.
    counters.addComponent<eng::Text>(
        "<sprite=0> 120  <sprite=1> 3  <sprite=2> 45  <sprite=5> 2\n"
        "A <color=#FF5040>red</color> word, <b>unknown</b>\n"
        "胡萝卜小径 欢迎你\n"
        "01:05<voffset=0.5em><size=60%> 042",
        32).color = {0.3f, 0.17f, 0.08f, 1};
    auto& buttonObj = uiElement("Button", canvasObj, {1, 0}, {-24, 24}, {240, 100});
    buttonObj.addComponent<eng::Image>(eng::SpriteSheet::load("ui/ui_button.json")->sprite(0), eng::Image::Type::Sliced);
    buttonObj.addComponent<eng::Button>();
    auto& label = uiElement("Label", buttonObj, {0.5f, 0.5f}, {0, 4}, {240, 40});
    label.addComponent<eng::Text>("PLAY", 32, eng::TextAlign::Center).color = {0.2f, 0.12f, 0.05f, 1};
    auto& sliderObj = uiElement("Slider", canvasObj, {0, 0}, {24, 32}, {400, 36});
    sliderObj.addComponent<eng::Image>().color = {0.15f, 0.1f, 0.2f, 0.85f};
    auto& slider = sliderObj.addComponent<eng::Slider>();
    auto& fill = uiElement("Fill", sliderObj, {0, 0}, {0, 0}, {0, 0});
    fill.addComponent<eng::Image>().color = {0.35f, 0.85f, 0.3f, 1};
    auto& fillRt = *fill.getComponent<eng::RectTransform>();
    // Gives the fill a margin of 4 units inside the slider; the arithmetic for fillEnd below
    // counts on that number.
    fillRt.stretch(4);
    slider.fillRect = &fillRt;
    // Set before the value, so that 42 is taken against a range of 60 whatever the default maximum
    // is.
    slider.maxValue = 60;
    slider.setValue(42);
    auto& window = uiElement("Window", canvasObj, {0.5f, 0.5f}, {0, 0}, {420, 260});
    window.getComponent<eng::RectTransform>()->pivot = {0.5f, 0.5f};
    window.addComponent<eng::Image>(eng::SpriteSheet::load("ui/ui_panel.json")->sprite(0), eng::Image::Type::Sliced);
    auto& group = window.addComponent<eng::CanvasGroup>();
    // The window stays hidden until frame 90, when the loop shows the group and starts its
    // animation.
    group.hide();
    auto& anim = window.addComponent<eng::Animator>("scenes/ui_demo.window.anim.json");
    auto& title = uiElement("Title", window, {0.5f, 0.5f}, {0, 0}, {380, 200});
    title.getComponent<eng::RectTransform>()->pivot = {0.5f, 0.5f};
    title.addComponent<eng::Text>("PAUSED\n<size=60%>暂停</size>", 48, eng::TextAlign::Center);

    bunny.getComponent<eng::Animator>()->play("Chicken_Run");
    // The camera is moved before each step, so the step already works with the new position. It
    // ends at 150 + 120 * 0.25 = 180.
    for (int f = 1; f <= 120; ++f) {
        if (f == 90) {
            // Shown first, then animated. From here 31 steps remain, and the animation must have
            // brought the alpha to 1 by then.
            group.show();
            anim.play("StoreShow");
        }
        // Late enough that the burst is still in the air when the frame is taken.
        if (f == 100) pe.emit(20);
        camObj.transform().setPosition({150.0f + f * 0.25f, 75, 0});
        world.step();
    }
    eng::Presenter p(true, 1280, 720);
    ASSERT_TRUE(p.ok());
    p.draw();
    const auto file = outDir() / "showcase.png";
    ASSERT_TRUE(p.saveScreenshot(file));
    EXPECT_EQ(anim.currentStateName(), "StoreShow");
    EXPECT_NEAR(group.alpha, 1, 1e-4);
    Png png(file);
    ASSERT_TRUE(png.s);
    EXPECT_EQ(png.s->w, 1280);
    // The slider's fill reaches 42/60 of its inner width and stops there.
    const int fillEnd = 24 + 4 + int((400 - 8) * 42 / 60.0f);
    // Six pixels to either side of the fill's end. The slider spans 32 to 68 units above the
    // bottom, so 50 is its middle line.
    const Rgba in = png.at(fillEnd - 6, 720 - 50), out = png.at(fillEnd + 6, 720 - 50);
    // 0.85 * 255 is about 217. Beyond the fill lies the dark slider background, whose green stays
    // far below 120 even with the scene showing through its alpha.
    EXPECT_NEAR(in.g, 217, 3);
    EXPECT_LT(out.g, 120);
}

// The six skins side by side, idle, on the meadow: skins.png shows them to a person,
// and their bodies must not share a colour.
TEST(Screenshot, SixSkinsStandSideBySide) {
    eng::World world;
    auto& camObj = eng::GameObject::create("Main Camera");
    camObj.setTag("MainCamera");
    auto& cam = camObj.addComponent<eng::Camera>();
    // Half the view's height in world pixels: 80 are shown over 720 screen pixels, which gives the
    // factor 9 used for sampling below.
    cam.orthographicSize = 40;
    cam.backgroundColor = {0.55f, 0.8f, 0.95f, 1};
    camObj.transform().setPosition({0, 0, 0});
    const char* controllers[] = {"anim/bunny.anim.json",       "anim/bunny_skin1.anim.json", "anim/bunny_skin2.anim.json",
                                 "anim/bunny_skin3.anim.json", "anim/bunny_skin4.anim.json", "anim/bunny_skin5.anim.json"};
    // The skins stand 22 apart from -55 to 55, evenly about the centre.
    for (int i = 0; i < 6; ++i) {
        auto& b = eng::GameObject::create("skin " + std::to_string(i));
        b.transform().setPosition({-55.0f + 22 * i, -4, 0});
        b.addComponent<eng::SpriteRenderer>();
        b.addComponent<eng::Animator>(controllers[i]);
    }
    // All six start together and take the same steps, so they are sampled at the same moment of
    // their animations.
    for (int f = 0; f < 3; ++f) world.step();
    eng::Presenter p(true, 1280, 720);
    ASSERT_TRUE(p.ok());
    p.draw();
    const auto file = outDir() / "skins.png";
    ASSERT_TRUE(p.saveScreenshot(file));
    Png png(file);
    ASSERT_TRUE(png.s);
    // One world pixel is 9 screen pixels here; sample each bunny a little below its centre.
    std::vector<std::tuple<int, int, int>> bodies;
    for (int i = 0; i < 6; ++i) {
        // The first bunny is sampled at 640 - 495 = 145 and the last at 1135, both in row 387.
        const int x = 640 + int((-55.0f + 22 * i) * 9), y = 360 + 3 * 9;
        const Rgba c = png.at(x, y);
        // 140, 204, 242 is the sky colour set above in bytes. A summed difference over 30 means
        // the sample hit a bunny, since six samples of sky would say nothing about the skins.
        EXPECT_GT(std::abs(c.r - 140) + std::abs(c.g - 204) + std::abs(c.b - 242), 30) << "skin " << i << " is drawn";
        bodies.emplace_back(c.r, c.g, c.b);
    }
    // std::unique only finds equal neighbours, so the colours have to be sorted first. It returns
    // the end when there was nothing to remove.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(std::unique(bodies.begin(), bodies.end()), bodies.end()) << "every skin has its own colours";
}

}  // namespace
