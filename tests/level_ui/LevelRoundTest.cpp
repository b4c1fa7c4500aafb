// Levels played one after the other in one world, the way the victory window leads
// on: whatever the record said before, each level is filed under its own number.
#include <gtest/gtest.h>

#include "LevelUiFixture.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "level_ui/VictoryWindow.h"

namespace {

class LevelRoundTest : public LevelUiFixture {
protected:
    void SetUp() override {
        LevelUiFixture::SetUp();
        // Levels 0 to 2 as scenes 3 to 5; the loading screen's slot really loads them.
        eng::SceneRegistry::clear();
        for (int level = 0; level < 3; ++level)
            eng::SceneRegistry::add(3 + level, "level_0" + std::to_string(level), [this, level](eng::Scene&) {
                buildScene(level);
            });
        eng::SceneRegistry::add(2, "WorldMap", [](eng::Scene&) {});
        LevelUiHooks::LoadLevel = [this](int scene, bool) {
            m_loads.push_back(scene);
            m_world->loadScene(scene);
        };
        LevelUiHooks::LevelExists = [](int level) { return level >= 0 && level < 3; };
        auto& r = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
        eng::keepAcrossLoads(r.gameObject());
        m_record = &r;
        step();
        r.gameRated = 1;  // no rating panel after level 0
        // What an earlier session left: the map's bunny stood at level 7.
        r.targetLvl = r.actualPlayingLvl = 7;
    }
    void TearDown() override {
        eng::SceneRegistry::clear();
        LevelUiFixture::TearDown();
    }
    void buildScene(int level) {
        auto& spawn = eng::GameObject::create("spawn");
        spawn.setTag("spawnPoint_start");
        spawn.transform().setPosition({45, 23, 0});
        auto& managers = eng::GameObject::create("Managers");
        managers.addComponent<GameManager>();
        managers.addComponent<LevelManager>().levelNumber = level;
        m_player = &makePlayer(40, 16);
        buildLevelUi();
    }
    // Wins the level on the screen with `stars` stars and leaves by `leave`.
    void winAndLeave(int stars, void (VictoryWindow::*leave)()) {
        step();
        auto* hud = LevelHud::Instance;
        for (int i = 0; i < stars; ++i) hud->addStar();
        LevelUi::Instance->victoryPanelStatus(true);
        (VictoryWindow::Instance->*leave)();
        step();
    }
    int scene() { return m_world->activeScene().buildIndex(); }
};

TEST_F(LevelRoundTest, NextNextRestartFilesEveryLevelUnderItsOwnNumber) {
    m_world->loadSceneNow(3);  // straight into level 0, not through the map
    EXPECT_EQ(m_record->targetLvl, 0);
    winAndLeave(1, &VictoryWindow::nextLevel);
    ASSERT_EQ(scene(), 4);
    winAndLeave(2, &VictoryWindow::nextLevel);
    ASSERT_EQ(scene(), 5);
    EXPECT_EQ(m_record->actualPlayingLvl, 2);
    winAndLeave(3, &VictoryWindow::restart);
    EXPECT_EQ(scene(), 5) << "Restart replays the level just played";
    EXPECT_EQ(m_loads, (std::vector<int>{4, 5, 5}));
    EXPECT_EQ(m_record->starsCollected[0], 1);
    EXPECT_EQ(m_record->starsCollected[1], 2);
    EXPECT_EQ(m_record->starsCollected[7], 0);
    EXPECT_EQ(m_record->completedLvls, 2);
    EXPECT_EQ(savedInt("A7"), 2);  // the saved target is the level played
}

TEST_F(LevelRoundTest, NextAfterTheLastLevelInTheGameGoesToTheWorldMap) {
    m_world->loadSceneNow(5);
    winAndLeave(3, &VictoryWindow::nextLevel);
    EXPECT_EQ(scene(), 2);
    EXPECT_EQ(m_record->completedLvls, 3);
    EXPECT_EQ(savedInt("A9"), 3) << "the victory is saved before the map";
}

}  // namespace
