// A run that starts straight in a level (--level N) plays it as the saved game
// says: the bunny wears the saved skin and the music follows the saved switch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../progress/SaveStoreFixture.h"
#include "AssetsWithoutMap.h"
#include "app/GameBuild.h"
#include "audio/AudioManager.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platformer/PlayerSpriteAnimationHelper.h"
#include "progress/SavingScript.h"
#include "progress/WorldTable.h"

namespace {

using StartInALevelTest = SaveStoreFixture;

TEST_F(StartInALevelTest, TheSavedSkinAndMusicSwitchHoldFromTheFirstFrame) {
    eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
    app::registerScenes();
    app::registerPrefabs();
    {
        // An earlier session: skin 1 chosen, music switched off, saved.
        eng::World world;
        app::createLongLivedObjects();
        world.step();
        SavingScript::instance->currentPlayerSkin = 1;
        SavingScript::instance->musicMuted = 1;
        SavingScript::instance->saveAllData();
    }
    SaveSystem::reset();
    eng::World world;
    world.setInputHook([] { eng::Input::beginFrame({}); });
    app::createLongLivedObjects();
    world.loadSceneNow(app::kFirstLevelScene + 1);
    app::enterStartScene();
    world.step();
    ASSERT_NE(PlayerSpriteAnimationHelper::Instance, nullptr);
    EXPECT_EQ(PlayerSpriteAnimationHelper::Instance->currentSheetIndex, 1);
    ASSERT_NE(AudioManager::Instance, nullptr);
    EXPECT_TRUE(AudioManager::Instance->musicMuted);
    EXPECT_EQ(AudioManager::Instance->musicLevel(), 0);
    EXPECT_EQ(SavingScript::instance->targetLvl, 1);
}

// While playing, a level that cannot be built (here: the last one, its map
// missing) never ends the run: the player comes back to the world map with the
// record kept.
TEST_F(StartInALevelTest, ALevelThatCannotBeBuiltWhilePlayingLeadsToTheWorldMap) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ct_start_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const AssetsWithoutMap content(dir, "level_51.tmj");
    const fs::path ownRoot = eng::Assets::root();
    eng::Assets::setRoot(content.root);
    struct Restore {
        fs::path root, dir;
        ~Restore() {
            eng::Assets::setRoot(root);
            fs::remove_all(dir);
        }
    } restore{ownRoot, dir};
    eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
    app::registerScenes();
    app::registerPrefabs();
    eng::World world;
    bool asked = false;
    world.setInputHook([&] {
        eng::Input::beginFrame({});
        if (!asked && eng::Time::frameCount() == 3) {
            asked = true;
            world.loadScene(app::kFirstLevelScene + WorldTable::get().levelCount() - 1);
        }
    });
    app::createLongLivedObjects();
    world.loadSceneNow(app::kFirstLevelScene);
    app::enterStartScene();
    SavingScript::instance->coins = 123;
    for (int i = 0; i < 10; ++i) EXPECT_NO_THROW(world.step());
    EXPECT_EQ(world.activeScene().buildIndex(), app::kMapScene);
    ASSERT_NE(SavingScript::instance, nullptr);
    EXPECT_EQ(SavingScript::instance->coins, 123);
}

}  // namespace
