// Pieces of a level as the game builds its scene from the map: a checkpoint
// placed with a spawn point of its own sends the run its way after a revive or
// a respawn, planks that fell come back then, and a moving platform's sprite
// pops when it turns.
#include <gtest/gtest.h>

#include <cmath>

#include "../progress/SaveStoreFixture.h"
#include "app/GameBuild.h"
#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "level/LevelContentHooks.h"
#include "level/hazards/KillZone.h"
#include "level_ui/LevelUi.h"
#include "level_ui/LevelUiHooks.h"
#include "level_ui/ReviveWindow.h"
#include "platformer/Checkpoint.h"
#include "platformer/FallingPlatform.h"
#include "platformer/GameHooks.h"
#include "platformer/GameManager.h"
#include "platformer/KillBox.h"
#include "platformer/MovingPlatform.h"
#include "platformer/Player.h"
#include "progress/SavingScript.h"

namespace {

class LevelSceneTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
        eng::Input::reset();
        eng::Time::setTimeScale(1);
        m_world = std::make_unique<eng::World>();
        m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
        app::registerScenes();
        app::registerPrefabs();
        app::createLongLivedObjects();
    }
    void TearDown() override {
        m_world.reset();
        eng::PrefabFactory::clear();
        eng::SceneRegistry::clear();
        GameHooks::clear();
        AudioHooks::clear();
        LevelContentHooks::clear();
        LevelUiHooks::clear();
        eng::Input::reset();
        SaveStoreFixture::TearDown();
    }

    // The scene as the command line starts it, entered as from the world map.
    void open(int scene) {
        m_world->loadSceneNow(scene);
        app::enterStartScene();
        m_bunny = Player::Instance;
        step(30);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_world->step();
    }
    void tap() {
        m_input.pointer = true;
        m_input.pointerPos = {20, 20};
        step();
        m_input.pointer = false;
        step();
    }
    void place(eng::Vec2 centre) {
        m_bunny->transform().setPosition({centre.x, centre.y, 0});
        m_bunny->speed = {};
    }
    static eng::Rect bounds(eng::Component& c) { return c.gameObject().colliders().front()->bounds(); }

    // A checkpoint whose spawn point the map placed as an object of its own,
    // made to send the run left; the bunny touches it.
    Checkpoint& takeLeftFacingCheckpoint() {
        Checkpoint& cp = *eng::findObjectsOfType<Checkpoint>().front();
        EXPECT_NE(cp.spawnPoint, &cp.transform());
        EXPECT_EQ(cp.spawnPoint->gameObject().getComponentInParent<Checkpoint>(), nullptr);
        cp.spawnDirection = -1;
        const eng::Rect r = bounds(cp);
        place({(r.minX + r.maxX) / 2, r.minY + 7});
        step(2);
        EXPECT_FALSE(cp.pickable());
        EXPECT_EQ(GameManager::instance->levelSpawnPoint, cp.spawnPoint);
        return cp;
    }
    // Stands the bunny on every falling plank until each has given way.
    void dropEveryPlank() {
        for (FallingPlatform* f : eng::findObjectsOfType<FallingPlatform>()) {
            const eng::Rect r = bounds(*f);
            place({(r.minX + r.maxX) / 2, r.maxY + 7});
            for (int i = 0; i < 90 && f->myCollider->enabled(); ++i) {
                m_bunny->moveX = 0;
                step();
            }
            ASSERT_FALSE(f->myCollider->enabled());
        }
    }
    void expectEveryPlankBack() {
        for (FallingPlatform* f : eng::findObjectsOfType<FallingPlatform>()) {
            EXPECT_TRUE(f->myCollider->enabled());
            EXPECT_FALSE(f->isTriggered);
        }
    }
    // Into the first pit of a level (its kill zone) or of the gym (its kill box).
    void dieInAPit() {
        const auto zones = eng::findObjectsOfType<KillZone>();
        const auto boxes = eng::findObjectsOfType<KillBox>();
        ASSERT_FALSE(zones.empty() && boxes.empty());
        const eng::Rect pit = zones.empty() ? bounds(*boxes.front()) : bounds(*zones.front());
        place({(pit.minX + pit.maxX) / 2, pit.maxY + 10});
        for (int i = 0; i < 60 && !m_bunny->playerDead; ++i) step();
        ASSERT_TRUE(m_bunny->playerDead);
    }

    std::unique_ptr<eng::World> m_world;
    eng::InputState m_input;
    Player* m_bunny = nullptr;
};

TEST_F(LevelSceneTest, AReviveComesBackWithThePlanksAndRunsTheCheckpointsWay) {
    open(app::kFirstLevelScene + 5);  // level 5: falling planks between its checkpoints
    ASSERT_NE(m_bunny, nullptr);
    SavingScript::instance->carrots = 500;
    tap();
    takeLeftFacingCheckpoint();
    dropEveryPlank();
    dieInAPit();
    step();
    ASSERT_TRUE(LevelUi::Instance->visibleRevivePanel);
    ReviveWindow::Instance->reviveByCarrots();
    for (int i = 0; i < 180 && !LevelUi::Instance->visibleTapTostartPanel; ++i) step();
    ASSERT_TRUE(LevelUi::Instance->visibleTapTostartPanel);
    expectEveryPlankBack();
    tap();
    EXPECT_EQ(m_bunny->moveX, -1);
}

TEST_F(LevelSceneTest, ARespawnAtACheckpointComesBackWithThePlanksAndRunsItsWay) {
    open(app::kFirstTestScene + 1);  // the gym: a respawn without a revive offer, as in level 0
    ASSERT_NE(m_bunny, nullptr);
    tap();
    takeLeftFacingCheckpoint();
    dropEveryPlank();
    dieInAPit();
    for (int i = 0; i < 180 && (m_bunny->playerDead || m_bunny->playerRespawning); ++i) step();
    ASSERT_FALSE(m_bunny->playerRespawning);
    expectEveryPlankBack();
    tap();
    EXPECT_EQ(m_bunny->moveX, -1);
}

TEST_F(LevelSceneTest, AMovingPlatformsSpritePopsWhenItTurnsAndItsColliderKeepsItsSize) {
    open(app::kFirstLevelScene + 5);
    MovingPlatform& plat = *eng::findObjectsOfType<MovingPlatform>().front();
    ASSERT_NE(plat.spriteHolder, nullptr);
    ASSERT_NE(plat.spriteHolder, &plat.transform()) << "the sprite has its own object";
    const eng::Vec2 size = bounds(plat).size();
    const eng::Vec2 speed = plat.speed;
    int frames = 0;
    while (plat.speed == speed && frames++ < 1200) step();
    ASSERT_NE(plat.speed, speed) << "the platform turned";
    EXPECT_NEAR(plat.spriteHolder->localScale().x, 1.16f, 1e-5);
    EXPECT_NEAR(plat.spriteHolder->localScale().y, 1.16f, 1e-5);
    EXPECT_EQ(bounds(plat).size(), size);
    step(4);
    EXPECT_FLOAT_EQ(plat.spriteHolder->localScale().x, 1);
}

}  // namespace
