// The level camera's effects, in a level as its map builds it: a death shakes
// the pixel camera for 0.4 s and a stomp for 0.25 s, by whole pixels, and a wall
// jump makes it look up, then down once the bunny falls; the level's random
// draws are the same with or without a shake. The picture glides where the
// whole-pixel camera steps, and rests where it rests.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlatformerFixture.h"
#include "camera/PixelCameraController.h"
#include "engine/MapData.h"
#include "engine/PrefabFactory.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "level/LevelPrefabs.h"
#include "level/enemies/WormEnemy.h"
#include "level/hazards/KillZone.h"
#include "level/health/Health.h"
#include "level_ui/LevelUiPrefabs.h"
#include "platformer/PlatformerPrefabs.h"

namespace {

class CameraEffectsTest : public PlatformerFixture {
protected:
    CameraEffectsTest() {
        registerPlatformerPrefabs();
        registerLevelPrefabs();
        registerLevelUiPrefabs();
        // Level 7: worms to stomp, pits to fall into, and a wall at its left end.
        eng::SceneRegistry::add(900, "level_07", [](eng::Scene&) { eng::MapData::loadIntoScene("levels/level_07.tmj"); });
        m_world.loadSceneNow(900);
        m_cam = PixelCameraController::instance;
        m_bunny = Player::Instance;
        step(30);  // the bunny has stood up at the start and the camera sits on it
    }
    ~CameraEffectsTest() override {
        eng::PrefabFactory::clear();
        eng::SceneRegistry::clear();
    }

    void place(eng::Vec2 centre, eng::Vec2 speed = {}) {
        m_bunny->transform().setPosition({centre.x, centre.y, 0});
        m_bunny->speed = speed;
    }
    eng::Vec2 seen() const { return m_cam->transform().position().xy(); }
    eng::Vec2 offset() const { return seen() - m_cam->restingPosition(); }

    // Frames the camera shakes from now on; every one a whole-pixel offset of at
    // most two pixels per axis, and none left once the shake is over.
    int shakeFrames() {
        int shaking = 0, moved = 0;
        for (int f = 0; f < 60; ++f) {
            if (m_cam->shakeTimeLeft() > 0) ++shaking;
            const eng::Vec2 o = offset();
            EXPECT_EQ(seen().x, std::floor(seen().x));
            EXPECT_EQ(seen().y, std::floor(seen().y));
            EXPECT_LE(std::abs(o.x), 2);
            EXPECT_LE(std::abs(o.y), 2);
            if (m_cam->shakeTimeLeft() <= 0) {
                EXPECT_EQ(o, eng::Vec2{}) << "frame " << f;
            }
            moved += o != eng::Vec2{};
            step();
        }
        EXPECT_GT(moved, shaking / 2) << "the shake shows on screen";
        return shaking;
    }

    // Lets the frozen bunny's camera settle on its goal.
    float settledCameraY() {
        m_bunny->setEnabled(false);
        step(300);
        m_bunny->setEnabled(true);
        return seen().y;
    }

    PixelCameraController* m_cam = nullptr;
    Player* m_bunny = nullptr;
};

TEST_F(CameraEffectsTest, ADeathShakesTheCameraForFourTenthsOfASecondByWholePixels) {
    ASSERT_NE(m_cam, nullptr);
    ASSERT_NE(m_bunny, nullptr);
    EXPECT_EQ(m_cam->shakeTimeLeft(), 0);
    const eng::Rect pit = eng::findObjectsOfType<KillZone>().front()->gameObject().colliders().front()->bounds();
    place({(pit.minX + pit.maxX) / 2, pit.maxY + 12}, {0, -60});
    for (int f = 0; f < 30 && !m_bunny->playerDead; ++f) step();
    ASSERT_TRUE(m_bunny->playerDead);
    EXPECT_NEAR(shakeFrames(), 24, 1);
}

TEST_F(CameraEffectsTest, AStompShakesTheCameraForAQuarterOfASecond) {
    WormEnemy& worm = *eng::findObjectsOfType<WormEnemy>().front();
    worm.maxRun = 0;  // it stays where the bunny comes down
    worm.speed = {};
    step();
    const eng::Rect w = worm.gameObject().colliders().front()->bounds();
    place({(w.minX + w.maxX) / 2, w.maxY + 7 + 2}, {0, -60});
    for (int f = 0; f < 10 && m_bunny->speed.y <= 0; ++f) step();
    ASSERT_GT(m_bunny->speed.y, 0) << "the bunny bounced off the worm";
    EXPECT_FALSE(m_bunny->playerDead);
    EXPECT_TRUE(worm.gameObject().getComponent<Health>()->dead);
    EXPECT_NEAR(shakeFrames(), 15, 1);
}

TEST_F(CameraEffectsTest, AWallJumpLooksUpAndTheFallAfterItLooksDownOnWholePixels) {
    // Three quarters of the view's half height: 0.65 of 75 pixels, rounded.
    ASSERT_FLOAT_EQ(m_cam->gameObject().getComponent<eng::Camera>()->orthographicSize, 75);
    const int look = 49;
    // Against the level's left wall, high up, running into it: it slides.
    m_bunny->startPlayerRun(-1);
    m_bunny->playerStart = true;
    place({16 + 5, 150});
    step(10);  // past the jump grace it had from the ground at the start
    ASSERT_NE(m_bunny->wallSlideDir, 0);
    EXPECT_FLOAT_EQ(m_bunny->cameraVerticalLook(), -0.65f) << "sliding down";
    tap();  // off the wall
    ASSERT_GT(m_bunny->speed.y, 0);
    ASSERT_GT(m_bunny->speed.x, 0) << "away from the wall";
    EXPECT_FLOAT_EQ(m_bunny->cameraVerticalLook(), 0.65f);
    // Looking up, the camera trails its goal from below by less than the look.
    const float up = std::trunc(m_bunny->transform().position().y);
    const float upCam = settledCameraY();
    EXPECT_GT(upCam, up + look - 24);
    EXPECT_LE(upCam, up + look);

    for (int f = 0; f < 60 && m_bunny->speed.y > 0; ++f) step();
    step();
    ASSERT_FALSE(m_bunny->onGround);
    EXPECT_FLOAT_EQ(m_bunny->cameraVerticalLook(), -0.65f);
    // Looking down, it comes from above and reaches its goal to the pixel.
    const float down = std::trunc(m_bunny->transform().position().y);
    EXPECT_EQ(settledCameraY(), down - look);

    // Back on the ground the camera looks straight at the bunny again.
    place({60, 56});
    step(3);
    ASSERT_TRUE(m_bunny->onGround);
    EXPECT_FLOAT_EQ(m_bunny->cameraVerticalLook(), 0);
}

TEST_F(CameraEffectsTest, ShakingTheCameraTakesNothingFromTheLevelsRandomDraws) {
    // The same level twice from the same seed, once with a long shake: its worms
    // and effects draw the same numbers.
    auto run = [this](bool shake) {
        eng::Random::seed(11);
        m_world.loadSceneNow(900);
        if (shake) PixelCameraController::instance->shake(1);
        step(60);
        return eng::Random::state();
    };
    EXPECT_EQ(run(false), run(true));
}

}  // namespace

TEST_F(CameraEffectsTest, ARunScrollsThePictureEvenlyWhileTheCameraStepsWholePixels) {
    const eng::Camera* view = m_cam->gameObject().getComponent<eng::Camera>();
    ASSERT_NE(view, nullptr);
    auto drawn = [&] { return seen().x + view->drawOffset.x; };
    // The bunny carried along the level at a run's 90 pixels a second.
    tap();  // the level starts
    m_bunny->startPlayerRun(1);
    m_bunny->playerStart = true;
    eng::Vec3 at = m_bunny->transform().position();
    auto run = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            at.x += 1.5f;
            place({at.x, at.y + 90}, {90, 0});  // above the worms and spikes
            step();
        }
    };
    run(120);  // the camera up to speed behind her
    std::vector<float> camSteps, pictureSteps;
    const float startCam = seen().x;
    float lastCam = seen().x, lastPicture = drawn();
    for (int f = 0; f < 60; ++f) {
        run(1);
        camSteps.push_back(seen().x - lastCam);
        pictureSteps.push_back(drawn() - lastPicture);
        lastCam = seen().x;
        lastPicture = drawn();
        EXPECT_LT(std::abs(view->drawOffset.x), 8) << "the picture keeps close to the camera, frame " << f;
    }
    const auto spread = [](const std::vector<float>& v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    ASSERT_NEAR(lastCam - startCam, 90, 10) << "the camera ran along";
    EXPECT_GE(spread(camSteps), 1) << "the whole-pixel camera steps unevenly at a run";
    EXPECT_LT(spread(pictureSteps), 0.5f) << "the picture does not";
    settledCameraY();
    EXPECT_EQ(view->drawOffset, eng::Vec2{}) << "at rest the picture is the camera";
}
