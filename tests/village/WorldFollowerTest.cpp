// A house's panel over a house near the screen's edge: it slides in to stay on
// screen while its house is on screen, and leaves with the house, without a jump.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "village/WorldFollower.h"

namespace {

struct FollowerFixture : ::testing::Test {
    eng::World world;
    eng::GameObject& cameraObj = eng::GameObject::create("Main Camera");
    eng::GameObject& canvasObj = eng::GameObject::create("Canvas");
    eng::GameObject& house = eng::GameObject::create("House");
    eng::GameObject& group = eng::GameObject::create("Group");
    eng::GameObject& panel = eng::GameObject::create("Panel");
    WorldFollower* follow = nullptr;
    eng::Camera* cam = nullptr;
    const eng::Vec2 screen{1024, 768};

    void SetUp() override {
        cameraObj.setTag("MainCamera");
        cam = &cameraObj.addComponent<eng::Camera>();
        canvasObj.addComponent<eng::RectTransform>();
        canvasObj.addComponent<eng::Canvas>();
        eng::Canvas::setScreenSize(screen);
        group.transform().setParent(&canvasObj.transform(), false);
        auto& g = group.addComponent<eng::RectTransform>();
        g.setAnchors({0, 0});
        g.sizeDelta = {0, 0};
        panel.transform().setParent(&group.transform(), false);
        auto& p = panel.addComponent<eng::RectTransform>();
        p.sizeDelta = {280, 150};
        p.setAnchoredPosition({0, 290});
        follow = &group.addComponent<WorldFollower>();
        follow->anchor = &house.transform();
        follow->keepOnScreen(p);
    }
    void TearDown() override { eng::Canvas::setScreenSize({1280, 720}); }

    // The panel on screen with the house at world x.
    eng::Rect panelAt(float x) {
        house.transform().setPosition({x, 0, 0});
        follow->onAfterUpdate();
        return panel.getComponent<eng::RectTransform>()->screenRect();
    }
    float houseOnScreen(float x) { return cam->worldToScreen({x, 0}, screen).x; }
};

TEST_F(FollowerFixture, APanelStaysOnScreenWithItsHouseAndLeavesWithIt) {
    const float s = canvasObj.getComponent<eng::Canvas>()->scale();
    const float width = 280 * s, margin = follow->edgeMargin * s;
    // World x of the screen's left and right edges.
    const float perPixel = 1 / (houseOnScreen(1) - houseOnScreen(0));
    const float left = -houseOnScreen(0) * perPixel, right = left + screen.x * perPixel;
    const float span = right - left, step = span / 400;
    float lastCentre = NAN, lastHouse = NAN;
    for (float x = left - span / 2; x <= right + span / 2; x += step) {
        const eng::Rect r = panelAt(x);
        const float h = houseOnScreen(x);
        SCOPED_TRACE("house at screen x " + std::to_string(h));
        EXPECT_NEAR(r.size().x, width, 0.5f);
        EXPECT_NEAR(r.center().y, cam->worldToScreen({x, 0}, screen).y + 290 * s, 0.5f);  // slides only along x
        if (h >= 0 && h <= screen.x) {
            // The house on screen: the whole panel is, inside the margin.
            EXPECT_GE(r.minX, margin - 0.5f);
            EXPECT_LE(r.maxX, screen.x - margin + 0.5f);
        } else if (h < -width / 2 || h > screen.x + width / 2) {
            // Far off: laid out over the house as ever.
            EXPECT_NEAR(r.center().x, h, 0.5f);
        } else {
            // Leaving: part of it still on screen, its inner edge on the house's side.
            EXPECT_TRUE(h < 0 ? r.minX < margin : r.maxX > screen.x - margin);
        }
        // Never a jump: it moves by at most a few times what the house does.
        if (!std::isnan(lastCentre)) {
            EXPECT_LE(std::abs(r.center().x - lastCentre), 3 * std::abs(h - lastHouse) + 0.5f);
        }
        lastCentre = r.center().x;
        lastHouse = h;
    }
    // In the middle of the screen it sits right over its house.
    const eng::Rect mid = panelAt((left + right) / 2);
    EXPECT_NEAR(mid.center().x, screen.x / 2, 0.5f);
}

}  // namespace
