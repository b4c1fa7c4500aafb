// A frame drawn in a window (SDL's dummy driver, the software renderer) allocates
// nothing once the scene's pictures are in use: every malloc of the program is
// counted here, SDL's own included. The scene mixes what made SDL re-plan a
// picture's blit every frame: one sheet tinted, faded and plain in the world, a
// text at the font's size beside one grown, UI art stretched, and a camera gliding
// through sub-pixel offsets so the grown target's cut corners come out every width.
#include <gtest/gtest.h>

#include <cstdlib>

// The sanitizers bring their own allocator: there the program's malloc is theirs and
// the count is not taken.
#if !defined(__SANITIZE_ADDRESS__)
#include "../../bench/ProcessAllocations.h"
#endif
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

TEST(WindowFrame, ASteadySceneAllocatesNothingPerFrame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator replaces the counting one";
#else
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Presenter presenter(false, 1280, 720, eng::Presenter::Drawing::Software);
    ASSERT_TRUE(presenter.ok());
    eng::World world;
    auto& camObj = eng::GameObject::create("Main Camera");
    camObj.setTag("MainCamera");
    eng::Camera& cam = camObj.addComponent<eng::Camera>();
    const eng::SpriteSheet* coin = eng::SpriteSheet::load("sprites/coin.json");
    const eng::SpriteSheet* panel = eng::SpriteSheet::load("ui/ui_panel.json");
    const eng::SpriteSheet* icons = eng::SpriteSheet::load("ui/ui_icons.json");
    ASSERT_TRUE(coin && panel && icons);
    // Tinted, faded and plain copies of one sheet, in turn.
    for (int i = 0; i < 12; ++i) {
        auto& o = eng::GameObject::create("coin");
        o.transform().setPosition({float(i * 13 - 70), float(i % 3 * 9 - 10), 0});
        auto& r = o.addComponent<eng::SpriteRenderer>(coin->sprite(i % 4));
        if (i % 3 == 1) r.color = eng::Color{1, 0.5f, 0.5f, 1};
        if (i % 3 == 2) r.color = eng::Color{1, 1, 1, 0.5f};
    }
    auto& root = eng::GameObject::create("Canvas");
    root.addComponent<eng::RectTransform>();
    root.addComponent<eng::Canvas>();
    auto& box = eng::RectTransform::createChild("Panel", root, {0.5f, 0.5f}, {0, 0}, {300, 210});
    box.addComponent<eng::Image>(panel->sprite(0), eng::Image::Type::Sliced);
    auto& icon = eng::RectTransform::createChild("Icon", root, {0.5f, 0.5f}, {-200, 0}, {42, 42});
    icon.addComponent<eng::Image>(icons->sprite(0));
    auto& fadedIcon = eng::RectTransform::createChild("Faded", root, {0.5f, 0.5f}, {200, 0}, {64, 64});
    fadedIcon.addComponent<eng::Image>(icons->sprite(0)).color = eng::Color{1, 1, 1, 0.6f};
    auto& small = eng::RectTransform::createChild("Small", root, {0.5f, 0.5f}, {0, 150}, {600, 40});
    small.addComponent<eng::Text>("Carrots 042", 16, eng::TextAlign::Center);
    auto& big = eng::RectTransform::createChild("Big", root, {0.5f, 0.5f}, {0, -150}, {600, 80});
    big.addComponent<eng::Text>("Carrots 042", 40, eng::TextAlign::Center);

    auto frame = [&](int n) {
        cam.drawOffset = {float(n % 20) * 0.05f, float(n % 7) * 0.13f};
        eng::InputState input;
        presenter.pollEvents(input);
        world.step();
        presenter.draw();
    };
    // The first frames meet every picture and every way it is drawn.
    for (int n = 0; n < 40; ++n) frame(n);
    const long before = bench::processAllocations();
    for (int n = 0; n < 140; ++n) frame(n);
    EXPECT_EQ(bench::processAllocations() - before, 0);
#endif
}

}  // namespace
