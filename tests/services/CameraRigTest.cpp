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

// Steps a small world frame by frame and checks where the rig puts the camera: at the average of
// its targets weighted by influence, plus offsets, damping and shake. The fixture switches
// smoothing off, so unless a test turns it on again, a settled camera can be compared with exact
// sums. The expected numbers count 60 steps to a second, so fades and shakes given in seconds turn
// into step counts. Time scale and random seed are global state, which is why the fixture restores
// the one and the shake recorder sets the other before each run.
class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Time::setTimeScale(1);
        auto& cam = GameObject::create("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        m_rig = &cam.addComponent<CameraRig>();
        m_rig->horizontalFollowSmoothness = 0;
        m_rig->verticalFollowSmoothness = 0;
    }
    // A test that freezes time would otherwise leave the scale at 0 for whatever runs next in this
    // process.
    void TearDown() override { eng::Time::setTimeScale(1); }

    eng::Transform& makeTarget(float x, float y) {
        auto& o = GameObject::create("target");
        o.transform().setPosition({x, y, 0});
        return o.transform();
    }
    // Reads the transform, so a running shake is included; cameraPosition() gives the place
    // without it.
    Vec2 cam() const { return m_rig->transform().position().xy(); }

    TestWorld m_world;
    // The camera object owns the component; this only points at it and is set anew by each SetUp.
    CameraRig* m_rig = nullptr;
};

TEST_F(CameraRigTest, FollowsTargetPlusOffsetsInHalfViewUnitsAndKeepsDepth) {
    auto& t = makeTarget(100, 50);
    m_rig->addCameraTarget(&t, 1, 1, 0, {4, -2});
    m_rig->horizontalOffset = 0.45f;
    m_rig->verticalOffset = -0.65f;
    m_world.step();
    // Without a Camera the half view is 133.33 by 75, so x = 100 + 4 + 60 = 164 and y = 50 - 2 -
    // 48.75 = -0.75. The target's own offset is in world units, the rig's offset in half views.
    EXPECT_NEAR(cam().x, 100 + 4 + 0.45f * 133.33333f, 1e-3);
    EXPECT_NEAR(cam().y, 50 - 2 - 0.65f * 75.0f, 1e-3);
    EXPECT_EQ(m_rig->transform().position().z, -10);
    EXPECT_EQ(CameraRig::Instance, m_rig);

    // A camera on the object sets the unit: zoomed out, the same offset reaches further.
    auto& lens = m_rig->gameObject().addComponent<eng::Camera>();
    lens.orthographicSize = 150;
    m_world.step();
    // Size 150 is the half height; at 16:9 the half width is 266.67, giving x = 104 + 120 = 224
    // and y = 48 - 97.5 = -49.5.
    EXPECT_NEAR(cam().x, 100 + 4 + 0.45f * 150 * 16 / 9.0f, 1e-3);
    EXPECT_NEAR(cam().y, 50 - 2 - 0.65f * 150, 1e-3);
}

TEST_F(CameraRigTest, InfluenceFadesInAndOutLinearlyOverTheDuration) {
    auto& a = makeTarget(0, 0);
    auto& b = makeTarget(120, 60);
    m_rig->addCameraTarget(&a);
    m_world.step();
    m_rig->addCameraTarget(&b, 1, 1, 1.0f);
    m_world.step(30);  // half way: b weighs 0.5 against a's 1
    EXPECT_NEAR(m_rig->getCameraTarget(&b)->targetInfluenceH, 0.5f, 1e-3);
    // Weighted average: (0 * 1 + 120 * 0.5) / 1.5 = 40, and 20 for y.
    EXPECT_NEAR(cam().x, 0.5f * 120 / 1.5f, 0.05);
    EXPECT_NEAR(cam().y, 0.5f * 60 / 1.5f, 0.05);
    m_world.step(30);
    EXPECT_NEAR(cam().x, 60, 0.05);

    m_rig->removeCameraTarget(&a, 0.5f);
    // 15 steps are 0.25 s, half of the fade, so a weighs 0.5 against b's 1 and x is 80.
    m_world.step(15);
    EXPECT_TRUE(m_rig->isCameraTarget(&a));  // still fading out
    EXPECT_NEAR(cam().x, 120 / 1.5f, 0.05);
    // One step more than the remaining 15, so rounding in the summed time cannot leave the faded
    // target in the list.
    m_world.step(16);
    EXPECT_FALSE(m_rig->isCameraTarget(&a));
    EXPECT_NEAR(cam().x, 120, 1e-3);
    EXPECT_NEAR(cam().y, 60, 1e-3);
}

TEST_F(CameraRigTest, LoneTargetFadingInPullsTheCameraOverGradually) {
    auto& t = makeTarget(100, 0);
    m_rig->addCameraTarget(&t, 1, 1, 1.0f);
    // A plain weighted average of one target is the target itself at any weight, which would jump
    // to 100 on the first step. After 0.1 s of a 1 s fade the camera must still be in the nearer
    // half.
    m_world.step(6);
    EXPECT_GT(cam().x, 0);
    EXPECT_LT(cam().x, 50);
    m_world.step(60);
    EXPECT_NEAR(cam().x, 100, 1e-3);
    // Without targets the rig leaves the camera where something else puts it.
    m_rig->removeCameraTarget(&t);
    m_rig->transform().setPosition({-40, 7, -10});
    m_world.step(5);
    EXPECT_EQ(cam(), Vec2(-40, 7));
}

TEST_F(CameraRigTest, SmoothedFollowEasesWithoutOvershootAndJumpsOnlyForTheFirstTarget) {
    m_rig->horizontalFollowSmoothness = 0.15f;
    auto& t = makeTarget(300, 0);
    m_rig->addCameraTarget(&t);
    m_world.step();
    EXPECT_NEAR(cam().x, 300, 1e-3);  // a level opens on the bunny
    t.setPosition({400, 0, 0});
    float last = cam().x;
    m_world.step();
    EXPECT_GT(cam().x, last);
    // Damping must spread the move of 100 over several frames, so the first one covers less than
    // half of it.
    EXPECT_LT(cam().x, 350);
    // 90 steps are 1.5 s, ten times the smoothness value. Each step may only approach 400, never
    // turn back or pass it.
    for (int i = 0; i < 90; ++i) {
        last = cam().x;
        m_world.step();
        EXPECT_GE(cam().x, last);
        EXPECT_LE(cam().x, 400);
    }
    EXPECT_NEAR(cam().x, 400, 0.5);
}

TEST_F(CameraRigTest, DestroyedTargetLeavesTheList) {
    auto& t = makeTarget(10, 10);
    m_rig->addCameraTarget(&t);
    m_world.step();
    eng::destroy(t.gameObject());
    // t refers to a component of the destroyed object, so it is not touched from here on.
    m_world.step(2);
    EXPECT_TRUE(m_rig->cameraTargets().empty());
}

// The death shake of the bunny, recorded frame by frame.
std::vector<Vec2> recordShake(TestWorld& world, CameraRig& rig, uint64_t seed) {
    // Seeding right before the shake makes the recording depend on the seed alone, not on random
    // numbers drawn earlier.
    eng::Random::seed(seed);
    rig.shake(0.4f, {8, 8}, 25, 0.8f, -1, 0, 0.01f);
    std::vector<Vec2> out;
    for (int i = 0; i < 30; ++i) {
        world.step();
        out.push_back(rig.shakeOffset());
    }
    return out;
}

TEST_F(CameraRigTest, ShakeStaysWithinStrengthEndsAtRestAndRepeatsWithTheSeed) {
    auto& t = makeTarget(50, 20);
    m_rig->addCameraTarget(&t);
    m_world.step();
    const auto first = recordShake(m_world, *m_rig, 7);
    float biggest = 0;
    for (int i = 0; i < 24; ++i) {  // 0.4 s is 24 frames
        // The strength bounds each axis by itself, so the length of the offset may exceed 8.
        EXPECT_LE(std::abs(first[i].x), 8.001f);
        EXPECT_LE(std::abs(first[i].y), 8.001f);
        biggest = std::max(biggest, first[i].length());
    }
    // Guards against a shake that keeps within its bounds by hardly moving.
    EXPECT_GT(biggest, 3);
    EXPECT_EQ(first[24], Vec2(0, 0));  // the first frame past 0.4 s is at rest
    EXPECT_FALSE(m_rig->isShaking());
    EXPECT_EQ(first.back(), Vec2(0, 0));
    EXPECT_EQ(cam(), Vec2(50, 20));

    // Exact comparison works because the earlier shake has ended and the target stands still, so
    // both recordings start from the same state.
    EXPECT_EQ(recordShake(m_world, *m_rig, 7), first);
    EXPECT_NE(recordShake(m_world, *m_rig, 8), first);
}

TEST_F(CameraRigTest, ScaledShakeWaitsWhileTimeIsFrozenAndRealTimeShakeRunsOn) {
    m_rig->shake(0.2f, {4, 4}, 20, 0.5f, 0, 0, 0.0f);
    m_rig->shake(0.2f, {4, 4}, 20, 0.5f, 90, 0, 0.0f, true);
    eng::Time::setTimeScale(0);
    // 20 steps are 0.33 s of real time, enough to finish the second shake, whose last argument
    // lets it run on real time. Only the scaled one can still be active.
    m_world.step(20);
    EXPECT_TRUE(m_rig->isShaking());  // the scaled one still waits
    eng::Time::setTimeScale(1);
    // 13 steps are about 0.217 s, just past the 0.2 s that the scaled shake still has to run.
    m_world.step(13);
    EXPECT_FALSE(m_rig->isShaking());
    EXPECT_EQ(cam(), Vec2(0, 0));
}

TEST_F(CameraRigTest, ShakeKeepsMovesMadeByOthersDuringTheFrame) {
    // With no targets a scripted pan moves the camera; the shake must ride on it.
    m_rig->shake(0.5f, {6, 6}, 20, 0.5f, -1, 0, 0.0f);
    for (int i = 0; i < 40; ++i) {
        const Vec2 rest = m_rig->cameraPosition();
        // cam() already contains the shake offset, so the pan is added to a displaced position.
        // The rig has to take its own offset out again, or the displacement would pile up in the
        // resting place.
        m_rig->transform().setPosition({cam().x + 2, cam().y, -10});
        m_world.step();
        EXPECT_NEAR(m_rig->cameraPosition().x, rest.x + 2, 1e-3);
    }
    // 40 steps of 2 make 80; the shake ended after 30 of them, so nothing of it may remain.
    EXPECT_NEAR(cam().x, 80, 1e-3);
    EXPECT_NEAR(cam().y, 0, 1e-3);
}

}  // namespace
