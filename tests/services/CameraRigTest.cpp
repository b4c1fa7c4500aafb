// The follow rig: influence fades, offsets, damped following and shakes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/services/CameraRig.h"
#include "engine/testing/TestWorld.h"

using eng::CameraRig;
using eng::GameObject;
using eng::Vec2;
using eng::testing::TestWorld;

namespace {

// Gives each test a camera object with a rig that follows without smoothing. The world is a member
// and so exists before SetUp creates objects in it; rig points at a component of one of them.
class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The time scale is static and shared between tests, so it is set on the way in and again
        // in TearDown, even if a test stops while time is frozen.
        eng::Time::setTimeScale(1);
        auto& cam = GameObject::create("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        rig = &cam.addComponent<CameraRig>();
        // With no smoothing the camera reaches its goal within the same step, which lets the tests
        // compare exact positions. Tests about easing set their own value.
        rig->HorizontalFollowSmoothness = 0;
        rig->VerticalFollowSmoothness = 0;
    }
    void TearDown() override { eng::Time::setTimeScale(1); }

    eng::Transform& makeTarget(float x, float y) {
        auto& o = GameObject::create("target");
        o.transform().setPosition({x, y, 0});
        return o.transform();
    }
    // Reads the transform itself, so a running shake is part of the result.
    Vec2 cam() const { return rig->transform().position().xy(); }

    TestWorld world;
    CameraRig* rig = nullptr;
};

TEST_F(CameraRigTest, FollowsTargetPlusOffsetsInHalfViewUnitsAndKeepsDepth) {
    auto& t = makeTarget(100, 50);
    // Full influence on both axes, a fade of 0 seconds so that it counts at once, and an offset of
    // its own for this target.
    rig->AddCameraTarget(&t, 1, 1, 0, {4, -2});
    rig->HorizontalOffset = 0.45f;
    rig->VerticalOffset = -0.65f;
    world.step();
    // Without a camera component half the view is 75 high and 75 * 16 / 9 = 133.33 wide. That
    // gives 104 + 60 = 164 across and 48 - 48.75 = -0.75 up.
    EXPECT_NEAR(cam().x, 100 + 4 + 0.45f * 133.33333f, 1e-3);
    EXPECT_NEAR(cam().y, 50 - 2 - 0.65f * 75.0f, 1e-3);
    EXPECT_EQ(rig->transform().position().z, -10);
    EXPECT_EQ(CameraRig::Instance, rig);

    // A camera on the object sets the unit: zoomed out, the same offset reaches further.
    auto& lens = rig->gameObject().addComponent<eng::Camera>();
    // Doubles the half height from 75 to 150, so the offsets double as well: 104 + 120 = 224 and
    // 48 - 97.5 = -49.5.
    lens.orthographicSize = 150;
    world.step();
    EXPECT_NEAR(cam().x, 100 + 4 + 0.45f * 150 * 16 / 9.0f, 1e-3);
    EXPECT_NEAR(cam().y, 50 - 2 - 0.65f * 150, 1e-3);
}

TEST_F(CameraRigTest, InfluenceFadesInAndOutLinearlyOverTheDuration) {
    auto& a = makeTarget(0, 0);
    auto& b = makeTarget(120, 60);
    rig->AddCameraTarget(&a);
    world.step();
    rig->AddCameraTarget(&b, 1, 1, 1.0f);
    world.step(30);  // half way: b weighs 0.5 against a's 1
    EXPECT_NEAR(rig->GetCameraTarget(&b)->TargetInfluenceH, 0.5f, 1e-3);
    // The camera goes to the weighted mean of the targets: (0 * 1 + 120 * 0.5) / 1.5 = 40. With
    // both at full weight it is 60.
    EXPECT_NEAR(cam().x, 0.5f * 120 / 1.5f, 0.05);
    EXPECT_NEAR(cam().y, 0.5f * 60 / 1.5f, 0.05);
    world.step(30);
    EXPECT_NEAR(cam().x, 60, 0.05);

    // Removal with a duration fades the weight down first. After 15 of 30 steps a still counts
    // half, so the camera is at 120 / 1.5 = 80.
    rig->RemoveCameraTarget(&a, 0.5f);
    world.step(15);
    EXPECT_TRUE(rig->IsCameraTarget(&a));  // still fading out
    EXPECT_NEAR(cam().x, 120 / 1.5f, 0.05);
    // One step more than the half second needs, so that the fade is over and the entry is gone.
    world.step(16);
    EXPECT_FALSE(rig->IsCameraTarget(&a));
    EXPECT_NEAR(cam().x, 120, 1e-3);
    EXPECT_NEAR(cam().y, 60, 1e-3);
}

TEST_F(CameraRigTest, LoneTargetFadingInPullsTheCameraOverGradually) {
    auto& t = makeTarget(100, 0);
    rig->AddCameraTarget(&t, 1, 1, 1.0f);
    world.step(6);
    EXPECT_GT(cam().x, 0);
    // A plain weighted mean of a single target is 100 at any weight above zero, so the camera
    // would jump there on the first step. A low total influence has to hold it back.
    EXPECT_LT(cam().x, 50);
    world.step(60);
    EXPECT_NEAR(cam().x, 100, 1e-3);
    // Without targets the rig leaves the camera where something else puts it.
    rig->RemoveCameraTarget(&t);
    rig->transform().setPosition({-40, 7, -10});
    world.step(5);
    EXPECT_EQ(cam(), Vec2(-40, 7));
}

TEST_F(CameraRigTest, SmoothedFollowEasesWithoutOvershootAndJumpsOnlyForTheFirstTarget) {
    rig->HorizontalFollowSmoothness = 0.15f;
    auto& t = makeTarget(300, 0);
    rig->AddCameraTarget(&t);
    world.step();
    EXPECT_NEAR(cam().x, 300, 1e-3);  // a level opens on the bunny
    // From now on the smoothing applies: the next step must move the camera, but by less than half
    // of the 100 units.
    t.setPosition({400, 0, 0});
    float last = cam().x;
    world.step();
    EXPECT_GT(cam().x, last);
    EXPECT_LT(cam().x, 350);
    // A second and a half, ten times the smoothing time. The camera may stand still near the end
    // but must not turn back or pass 400.
    for (int i = 0; i < 90; ++i) {
        last = cam().x;
        world.step();
        EXPECT_GE(cam().x, last);
        EXPECT_LE(cam().x, 400);
    }
    EXPECT_NEAR(cam().x, 400, 0.5);
}

TEST_F(CameraRigTest, DestroyedTargetLeavesTheList) {
    auto& t = makeTarget(10, 10);
    rig->AddCameraTarget(&t);
    world.step();
    // The rig was given a pointer to this target's transform, so the entry must go once the object
    // is destroyed.
    eng::destroy(t.gameObject());
    world.step(2);
    EXPECT_TRUE(rig->CameraTargets().empty());
}

// The death shake of the bunny, recorded frame by frame.
std::vector<Vec2> recordShake(TestWorld& world, CameraRig& rig, uint64_t seed) {
    // Seeded before the shake starts, so that random numbers drawn at its start repeat too.
    eng::Random::seed(seed);
    rig.Shake(0.4f, {8, 8}, 25, 0.8f, -1, 0, 0.01f);
    std::vector<Vec2> out;
    // The shake takes 24 steps; the remaining six record that it stays at rest.
    for (int i = 0; i < 30; ++i) {
        world.step();
        out.push_back(rig.ShakeOffset());
    }
    return out;
}

TEST_F(CameraRigTest, ShakeStaysWithinStrengthEndsAtRestAndRepeatsWithTheSeed) {
    auto& t = makeTarget(50, 20);
    rig->AddCameraTarget(&t);
    world.step();
    const auto first = recordShake(world, *rig, 7);
    float biggest = 0;
    for (int i = 0; i < 24; ++i) {  // 0.4 s is 24 frames
        EXPECT_LE(std::abs(first[i].x), 8.001f);
        EXPECT_LE(std::abs(first[i].y), 8.001f);
        biggest = std::max(biggest, first[i].length());
    }
    // Without a lower bound a shake that never moves would pass the limits above.
    EXPECT_GT(biggest, 3);
    EXPECT_EQ(first[24], Vec2(0, 0));  // the first frame past 0.4 s is at rest
    EXPECT_FALSE(rig->IsShaking());
    EXPECT_EQ(first.back(), Vec2(0, 0));
    EXPECT_EQ(cam(), Vec2(50, 20));

    // The earlier shake has ended and the camera rests on its target, so the same seed has to give
    // the same offsets, frame for frame.
    EXPECT_EQ(recordShake(world, *rig, 7), first);
    EXPECT_NE(recordShake(world, *rig, 8), first);
}

TEST_F(CameraRigTest, ScaledShakeWaitsWhileTimeIsFrozenAndRealTimeShakeRunsOn) {
    rig->Shake(0.2f, {4, 4}, 20, 0.5f, 0, 0, 0.0f);
    // The last argument puts this one on real time; the shake above follows the scaled clock.
    rig->Shake(0.2f, {4, 4}, 20, 0.5f, 90, 0, 0.0f, true);
    eng::Time::setTimeScale(0);
    // 0.2 seconds are 12 steps, so 20 are enough for the real-time shake to end while time is
    // frozen.
    world.step(20);
    EXPECT_TRUE(rig->IsShaking());  // the scaled one still waits
    eng::Time::setTimeScale(1);
    // The 12 steps the scaled shake still needs, and one more to bring it to rest.
    world.step(13);
    EXPECT_FALSE(rig->IsShaking());
    EXPECT_EQ(cam(), Vec2(0, 0));
}

TEST_F(CameraRigTest, ShakeKeepsMovesMadeByOthersDuringTheFrame) {
    // With no targets a scripted pan moves the camera; the shake must ride on it.
    rig->Shake(0.5f, {6, 6}, 20, 0.5f, -1, 0, 0.0f);
    for (int i = 0; i < 40; ++i) {
        // The camera's place without the shake, read before the move so that the difference is the
        // pan alone.
        const Vec2 rest = rig->CameraPosition();
        // Starts from the shaken position, as a script that reads the transform would. The rig has
        // to take its last offset out again, or the shake would add up from step to step.
        rig->transform().setPosition({cam().x + 2, cam().y, -10});
        world.step();
        EXPECT_NEAR(rig->CameraPosition().x, rest.x + 2, 1e-3);
    }
    // 40 steps of 2 units. The shake covers the first 30, so the last ten also show that nothing
    // of it is left behind.
    EXPECT_NEAR(cam().x, 80, 1e-3);
    EXPECT_NEAR(cam().y, 0, 1e-3);
}

}  // namespace
