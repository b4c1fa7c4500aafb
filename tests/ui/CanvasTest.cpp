// Canvas scaling, rect layout, canvas groups and the UI raycast with buttons.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRaycast.h"

using eng::Canvas;
using eng::Vec2;

// Checks the UI layer from the canvas scale up to a full button click. The fixture builds one
// canvas on a 1920x1080 screen and its tests hang small elements on it, so a layout in reference
// units comes out 1.5 times larger in pixels. Raycasts take positions in those same pixels, and
// the button test feeds pointer states through the world's input hook, one per frame. The scaler
// and slider tests use no canvas object.
TEST(CanvasScaler, MatchesWidthOrHeightOnCommonScreens) {
    struct Case {
        Vec2 screen;
        // A match of 0 follows the width and 1 the height: 1024x768 gives 1024 / 1280 = 0.8 or 768
        // / 720 = 1.067. In between, the logarithms are blended, so 2:1 at 0.5 gives sqrt(1.125 *
        // 1).
        float match, scale;
    } cases[] = {
        {{1280, 720}, 1, 1},      {{1280, 720}, 0, 1},         // the reference itself
        {{1920, 1080}, 1, 1.5f},  {{1920, 1080}, 0.5f, 1.5f},  // 16:9 scales alike either way
        {{1024, 768}, 1, 768 / 720.0f},  {{1024, 768}, 0, 0.8f},  // 4:3
        {{1440, 720}, 1, 1},      {{1440, 720}, 0, 1.125f},    // 2:1 phones
        {{1440, 720}, 0.5f, std::sqrt(1.125f)},                 // halfway blends in log space
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::scaleFor(c.screen, {1280, 720}, c.match), c.scale, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

struct UiFixture : ::testing::Test {
    // Declared first, so the world exists before the canvas object is created by the initializer
    // below.
    eng::World world;
    eng::GameObject& canvasObj = eng::GameObject::create("Canvas");
    Canvas& canvas = canvasObj.addComponent<Canvas>();

    // Adds a child pinned to a single anchor point, so sizeDelta is its whole size; position and
    // size are in reference units, not pixels.
    eng::GameObject& element(const char* name, eng::GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        auto& o = eng::GameObject::create(name);
        o.transform().setParent(&parent.transform(), false);
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.setAnchors(anchor);
        rt.sizeDelta = size;
        rt.setAnchoredPosition(pos);
        return o;
    }
    void SetUp() override {
        canvasObj.addComponent<eng::RectTransform>();
        Canvas::setScreenSize({1920, 1080});  // scale 1.5 on the 1280x720 reference
    }
    // The screen size is set through a static call and would carry over into later tests, so the
    // reference size is put back.
    void TearDown() override { Canvas::setScreenSize({1280, 720}); }
};

TEST_F(UiFixture, AnchorsPivotAndScaleLandOnScreen) {
    // The anchor is at (1280, 0), which puts the centre pivot at (1180, 50). The panel spans 1080
    // to 1280 and 0 to 100, or 1620 to 1920 and 0 to 150 pixels.
    auto& panel = element("Panel", canvasObj, {1, 0}, {-100, 50}, {200, 100});  // bottom-right corner
    auto& rt = *panel.getComponent<eng::RectTransform>();
    const eng::Rect r = rt.screenRect();
    EXPECT_FLOAT_EQ(r.minX, (1280 - 200) * 1.5f);
    EXPECT_FLOAT_EQ(r.maxX, (1280 - 0) * 1.5f);
    EXPECT_FLOAT_EQ(r.minY, 0);
    EXPECT_FLOAT_EQ(r.maxY, 150);
    auto& child = element("Child", panel, {0, 0}, {0, 0}, {0, 0});
    auto& crt = *child.getComponent<eng::RectTransform>();
    crt.pivot = {0, 0};  // insets must not depend on the pivot
    crt.stretch(10);
    // Halving leaves the panel at 1130 to 1230 across and from 25 up. The child's inset of 10
    // shrinks with it to 5, so its left edge is at 1135 * 1.5 = 1702.5 pixels.
    panel.transform().setLocalScale({0.5f, 0.5f, 1});  // about the panel's centre
    const eng::Rect c = crt.screenRect();
    EXPECT_FLOAT_EQ(c.minX, ((1280 - 150) + 5) * 1.5f);
    EXPECT_FLOAT_EQ(c.maxX, ((1280 - 50) - 5) * 1.5f);
    EXPECT_FLOAT_EQ(c.minY, (25 + 5) * 1.5f);
}

TEST_F(UiFixture, CanvasGroupsMultiplyAlphaAndAndTheirFlags) {
    auto& window = element("Window", canvasObj, {0.5f, 0.5f}, {0, 0}, {400, 300});
    auto& inner = element("Inner", window, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& outerGroup = window.addComponent<eng::CanvasGroup>();
    auto& innerGroup = inner.addComponent<eng::CanvasGroup>();
    outerGroup.alpha = 0.5f;
    innerGroup.alpha = 0.5f;
    outerGroup.interactable = false;
    // The result is a copy taken at the time of the call, so it has to be asked for again after a
    // group changes. Here 0.5 * 0.5 = 0.25, and one group that is not interactable is enough to
    // turn the flag off.
    auto e = eng::CanvasGroup::of(inner);
    EXPECT_FLOAT_EQ(e.alpha, 0.25f);
    EXPECT_FALSE(e.interactable);
    EXPECT_TRUE(e.blocksRaycasts);
    // The walk now ends at the inner group, which leaves its own alpha of 0.5 and its own flags.
    innerGroup.ignoreParentGroups = true;
    e = eng::CanvasGroup::of(inner);
    EXPECT_FLOAT_EQ(e.alpha, 0.5f);
    EXPECT_TRUE(e.interactable);
}

TEST_F(UiFixture, RaycastPassesThroughHiddenWindowsAndHitsTheTopOne) {
    auto& back = element("Back", canvasObj, {0.5f, 0.5f}, {0, 0}, {400, 300});
    auto& backImg = back.addComponent<eng::Image>();
    // A later sibling with the same centre, so it lies over Back.
    auto& front = element("Front", canvasObj, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto& frontImg = front.addComponent<eng::Image>();
    auto& group = front.addComponent<eng::CanvasGroup>();
    world.step();
    // In pixels Back is 600 wide (660 to 1260) and Front 300 (810 to 1110), so x = 1210 meets Back
    // alone.
    const Vec2 centre{960, 540}, edge{960 + 250, 540};  // edge: inside Back only
    EXPECT_EQ(eng::UiRaycast::hit(centre), &frontImg);
    EXPECT_EQ(eng::UiRaycast::hit(edge), &backImg);
    EXPECT_EQ(eng::UiRaycast::hit({10, 10}), nullptr);
    group.hide();  // the window pattern's hidden look: input passes
    EXPECT_EQ(eng::UiRaycast::hit(centre), &backImg);
    group.show();
    group.alpha = 0;  // invisible but still blocking, as a showing window starts
    EXPECT_EQ(eng::UiRaycast::hit(centre), &frontImg);
    // The image itself steps out of the raycast here, although its group still blocks.
    frontImg.raycastTarget = false;
    EXPECT_EQ(eng::UiRaycast::hit(centre), &backImg);
    front.setActive(false);
    back.setActive(false);
    EXPECT_EQ(eng::UiRaycast::hit(centre), nullptr);
    // The input probe answers through the same raycast.
    back.setActive(true);
    // Front is still inactive, so Back is what the pointer finds at the centre.
    eng::Input::beginFrame(eng::InputState{false, false, 0, true, centre, false});
    EXPECT_TRUE(eng::Input::isPointerOverUI());
    eng::Input::beginFrame(eng::InputState{false, false, 0, true, {5, 5}, false});
    EXPECT_FALSE(eng::Input::isPointerOverUI());
}

TEST_F(UiFixture, ButtonClicksOnReleaseOverItOnlyWhenInteractable) {
    auto& b = element("Play", canvasObj, {0.5f, 0.5f}, {0, 0}, {200, 100});
    b.addComponent<eng::Image>();
    auto& button = b.addComponent<eng::Button>();
    auto& group = b.addComponent<eng::CanvasGroup>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    // Released states keep the pointer where it was let go, as devices report it.
    eng::InputState downOn{false, false, 0, true, {960, 540}, false}, up = downOn, downOff = downOn, upOff;
    up.pointer = false;
    downOff.pointerPos = {10, 10};
    upOff.pointerPos = {10, 10};
    world.setInputHook([&] {});
    auto frame = [&](const eng::InputState& s) {
        // The state is captured by value because the world keeps the hook after this lambda has
        // returned.
        world.setInputHook([s] { eng::Input::beginFrame(s); });
        world.step();
    };
    // Starts from a released pointer, so the next frame is a fresh press.
    frame(up);
    frame(downOn);
    EXPECT_TRUE(button.isPressed());
    // Holding for a second frame must not add a click; the count goes up only at the release.
    frame(downOn);
    frame(up);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isPressed());
    frame(downOn);
    frame(downOff);  // dragged off before letting go
    frame(upOff);
    EXPECT_EQ(clicks, 1);
    // The group sits on the button's own object and still disables it: a full press and release
    // leaves the count at 1.
    group.interactable = false;
    frame(downOn);
    frame(up);
    EXPECT_EQ(clicks, 1);
}

TEST(Slider, ClampsRoundsAndPlacesItsFill) {
    eng::World world;
    auto& o = eng::GameObject::create("Slider");
    auto& fillObj = eng::GameObject::create("Fill");
    auto& fill = fillObj.addComponent<eng::RectTransform>();
    auto& s = o.addComponent<eng::Slider>();
    s.fillRect = &fill;
    s.minValue = 5;
    s.maxValue = 10;
    s.wholeNumbers = true;
    // A value outside the range, so a listener that never ran would show.
    float seen = -1;
    s.onValueChanged.add([&](float v) { seen = v; });
    s.setValue(7.4f);
    EXPECT_FLOAT_EQ(s.value(), 7);
    EXPECT_FLOAT_EQ(seen, 7);
    s.setValue(99);
    EXPECT_FLOAT_EQ(s.value(), 10);
    // Called by hand, as this test never steps the world. The fill is (10 - 5) / (10 - 5) = 1.
    s.onAfterUpdate();
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1);
    // The value stays 10 and no setter runs; the next update works the fill out again as (10 - 5)
    // / (20 - 5) = 1/3.
    s.maxValue = 20;  // a longer range under the same value
    s.onAfterUpdate();
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1.0f / 3);
}
