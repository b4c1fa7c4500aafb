// What stands the level still: the pause window, a tutorial window and a cage's
// hit-stop each hold time, and none of them ending lets the game run behind another.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelUiFixture.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/SceneRegistry.h"
#include "level/pickups/Cage.h"
#include "level_ui/TutorialWindow.h"

namespace {

class TimeHoldTest : public LevelUiFixture {
protected:
    // A cage under the running bunny's feet, broken as it comes down on it.
    void breakCage() {
        auto& o = eng::GameObject::create("cage");
        o.transform().setPosition(m_player->transform().position());
        o.addComponent<eng::BoxCollider>(eng::Vec2{16, 16}).isTrigger = true;
        auto& cage = o.addComponent<Cage>();
        m_player->speed.y = -50;
        cage.onTriggerEnter(*m_player->myNormalCollider);
        ASSERT_TRUE(cage.cageBroken);
    }
    float x() const { return m_player->transform().position().x; }
};

TEST_F(TimeHoldTest, PauseDuringACagesHitStopStaysPausedWhenTheHitStopEnds) {
    buildLevel(3);
    tap();
    seconds(1);
    breakCage();
    seconds(0.3);
    ASSERT_EQ(eng::Time::timeScale(), 0);  // the hit-stop
    back();
    ASSERT_TRUE(m_ui->visiblePausePanel);
    const float at = x();
    seconds(2);  // the hit-stop is long over
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(x(), at) << "the game ran on behind the pause panel";
    back();
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(TimeHoldTest, ACagesHitStopEndingUnderATutorialWindowKeepsTheWindowsStop) {
    buildLevel(3);
    auto& o = tutorialWindow();
    tap();
    seconds(1);
    breakCage();
    seconds(0.1);
    LevelContentHooks::ShowTutorialWindow(o);  // the sign, still inside the hit-stop's first 0.2 s
    eng::Time::hold(&o, true);
    seconds(2);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(o.getComponent<TutorialWindow>()->visible);
    tap();
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(TimeHoldTest, LeavingTheLevelLetsGoOfEveryHoldItsObjectsHad) {
    buildLevel(3);
    tap();
    seconds(1);
    breakCage();
    seconds(0.3);
    back();
    ASSERT_EQ(eng::Time::timeScale(), 0);
    eng::SceneRegistry::add(2, "WorldMap", [](eng::Scene&) {});
    m_world->loadSceneNow(2);  // the level's objects go
    eng::SceneRegistry::clear();
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
