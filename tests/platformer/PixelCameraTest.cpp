// The pixel camera: whole-pixel damping that stops short on one side, look-ahead,
// bounds and shakes of at most two pixels that leave the camera where it was.
// Truncation loses sub-pixel steps away from zero and never those towards it, so
// in the level's positive coordinates the camera trails a bunny running right.
#include <cmath>

#include "PlatformerFixture.h"
#include "camera/PixelCameraController.h"

namespace {

class PixelCameraTest : public PlatformerFixture {
protected:
    PixelCameraController& camera(eng::Vec2 at, eng::GameObject& target) {
        auto& o = eng::GameObject::create("camera", false);
        o.transform().setPosition({at.x, at.y, 0});
        auto& c = o.addComponent<PixelCameraController>();
        c.target = &target.transform();
        o.setActive(true);
        return c;
    }
    eng::GameObject& marker(eng::Vec2 at) {
        auto& o = eng::GameObject::create("marker");
        o.transform().setPosition({at.x, at.y, 0});
        return o;
    }
    static eng::Vec3 at(PixelCameraController& c) { return c.transform().position(); }
};

TEST_F(PixelCameraTest, FollowingRightStopsShortAndFollowingLeftArrives) {
    // 0.4 s of damping at 60 frames a second moves 1/24 of the gap per frame, truncated:
    // rightwards a gap under 24 pixels never closes, leftwards every step is at least a pixel.
    auto& goal = marker({100.7f, 0});
    auto& cam = camera({0, 0}, goal);
    step(600);
    const float gap = 100 - at(cam).x;
    EXPECT_GT(gap, 0);
    EXPECT_LE(gap, 23);
    EXPECT_EQ(at(cam).x, std::floor(at(cam).x)) << "whole pixels only";
    step(60);
    EXPECT_EQ(100 - at(cam).x, gap) << "stuck short of the goal for good";

    goal.transform().setPosition({10, 0, 0});
    step(600);
    EXPECT_EQ(at(cam).x, 10);
    EXPECT_EQ(at(cam).z, -10);
}

TEST_F(PixelCameraTest, LookAheadFollowsTheRunDirectionAndBoundsClamp) {
    auto& bunny = eng::GameObject::create("bunny");
    bunny.transform().setPosition({300, 40, 0});
    auto& p = bunny.addComponent<Player>();
    p.setEnabled(false);  // only its run direction matters here
    p.moveX = -1;
    auto& cam = camera({300, 40}, bunny);
    cam.xOffset = 30;
    step(900);
    EXPECT_EQ(at(cam).x, 270) << "leftwards the camera reaches the look-ahead point";
    p.cameraVariable = 0;  // wall sliding: no look-ahead
    step(900);
    EXPECT_GE(at(cam).x, 277);
    EXPECT_LT(at(cam).x, 300);

    cam.enableBounds = true;
    cam.minX = 200;
    cam.maxX = 250;
    cam.minY = 0;
    cam.maxY = 10;
    bunny.transform().setPosition({300, 60, 0});
    step();
    EXPECT_EQ(at(cam).x, 250);
    EXPECT_EQ(at(cam).y, 10);
}

TEST_F(PixelCameraTest, ShakesAreWholePixelsWithinTwoAndEndWhereTheyBegan) {
    auto& goal = marker({0, 0});
    auto& cam = camera({0, 0}, goal);
    step();
    cam.shake(0.5f);
    int moved = 0;
    for (int f = 0; f < 30; ++f) {
        step();
        eng::Vec3 p = at(cam);
        EXPECT_LE(std::abs(p.x), 2);
        EXPECT_LE(std::abs(p.y), 2);
        EXPECT_EQ(p.x, std::floor(p.x));
        moved += p.x != 0 || p.y != 0;
    }
    EXPECT_GT(moved, 10);
    step(2);
    EXPECT_EQ(at(cam).x, 0);
    EXPECT_EQ(at(cam).y, 0);
    EXPECT_LE(cam.shakeTimeLeft(), 0);

    // A longer shake is not cut short by a shorter one; a directional shake alternates its sign.
    cam.directionalShake({3, 0}, 0.3f);
    cam.shake(0.1f);
    EXPECT_FLOAT_EQ(cam.shakeTimeLeft(), 0.3f);
    cam.directionalShake({0, 2}, 0.2f);
    step();
    const int first = cam.directionalSign();
    step();
    EXPECT_EQ(cam.directionalSign(), -first);
    cam.stopShake();
    EXPECT_EQ(cam.shakeTimeLeft(), 0);
}

}  // namespace
