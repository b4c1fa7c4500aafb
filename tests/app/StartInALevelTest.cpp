// A run that starts straight in a level (--level N) plays it as the saved game
// says: the bunny wears the saved skin and the music follows the saved switch.
#include <gtest/gtest.h>

#include "../progress/SaveStoreFixture.h"
#include "app/GameBuild.h"
#include "audio/AudioManager.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "platformer/PlayerSpriteAnimationHelper.h"
#include "progress/SavingScript.h"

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
        SavingScript::instance->SaveAllData();
    }
    SaveSystem::reset();
    eng::World world;
    world.setInputHook([] { eng::Input::beginFrame({}); });
    app::createLongLivedObjects();
    world.loadSceneNow(app::kFirstLevelScene + 1);
    app::enterStartScene();
    world.step();
    ASSERT_NE(PlayerSpriteAnimationHelper::Instance, nullptr);
    EXPECT_EQ(PlayerSpriteAnimationHelper::Instance->CurrentSheetIndex, 1);
    ASSERT_NE(AudioManager::Instance, nullptr);
    EXPECT_TRUE(AudioManager::Instance->musicMuted);
    EXPECT_EQ(AudioManager::Instance->musicLevel(), 0);
    EXPECT_EQ(SavingScript::instance->targetLvl, 1);
}

}  // namespace
