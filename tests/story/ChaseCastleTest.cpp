// Castle 1's door and dialogue: the 7.9 s schedule with the boss brought in 5.7 s
// in, the bunny's input taken and given back, a second start, a death during the
// dialogue, a replay on the next entry, and the view that shows the boss speaking.
#include <gtest/gtest.h>

#include "../level/LevelFixture.h"
#include "camera/PixelCameraController.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "level/bosses/ChaserBoss.h"
#include "level_ui/LevelUiHooks.h"
#include "story/ChaseCastleDialogue.h"
#include "story/ChaseCastleEntrance.h"

namespace {

class ChaseCastleTest : public LevelFixture {
protected:
    ChaseCastleTest() {
        m_bars = &eng::GameObject::create("bars");
        m_bars->addComponent<eng::Animator>("ui/layouts/story_bars.anim.json");
        auto& d = eng::GameObject::create("dialogue");
        m_dialogue = &d.addComponent<ChaseCastleDialogue>();
        m_dialogue->animator = m_bars;
        auto& t = eng::GameObject::create("text");
        m_dialogue->textDialogue = &t.addComponent<eng::Text>();
        m_boss = &eng::GameObject::create("boss", false);
        auto& w = eng::GameObject::create("waypoint");
        w.transform().setPosition({-500, 8, 0});
        auto& chaser = m_boss->addComponent<ChaserBoss>();
        chaser.waypoints = {&w};
        m_entrance = &triggered<ChaseCastleEntrance>(100, 0, 16, 32, "door");
        m_entrance->dialogueController = m_dialogue;
        m_entrance->boss = m_boss;
    }
    ~ChaseCastleTest() override { LevelUiHooks::clear(); }
    std::string barsState() const { return m_bars->getComponent<eng::Animator>()->currentStateName(); }
    // A bunny at the door with its run on (held still, so the schedule reads in frames).
    Player& runner() {
        Player& p = stillBunny(98, 0);  // its box reaches into the door
        p.moveX = 1;
        p.playerStart = true;
        return p;
    }
    eng::GameObject* m_bars = nullptr;
    eng::GameObject* m_boss = nullptr;
    ChaseCastleDialogue* m_dialogue = nullptr;
    ChaseCastleEntrance* m_entrance = nullptr;
};

TEST_F(ChaseCastleTest, TheDialogueLasts7Point9SecondsAndBringsTheBossIn5Point7SecondsIn) {
    Player& p = runner();
    step();  // the bunny's box already overlaps the door: the dialogue starts now
    ASSERT_TRUE(m_dialogue->running());
    EXPECT_FALSE(p.playerStart);
    EXPECT_EQ(barsState(), "BlackBars_show");
    step(88);  // 1.48 s
    EXPECT_EQ(p.moveX, 1);
    step(2);  // 1.5 s: stopped
    EXPECT_EQ(p.moveX, 0);
    step(250);  // 5.68 s
    EXPECT_FALSE(m_boss->activeSelf());
    step(2);  // 5.7 s
    EXPECT_TRUE(m_boss->activeSelf());
    step(30);  // line 2 is being typed
    EXPECT_EQ(m_dialogue->textDialogue->text().substr(0, 3), "Let");
    step(24 + 30);  // 7.1 s: the run is given back
    EXPECT_EQ(p.moveX, 1);
    EXPECT_TRUE(p.playerStart);
    EXPECT_EQ(barsState(), "BlackBars_show");
    step(46);  // 7.87 s
    EXPECT_TRUE(m_dialogue->running());
    step(2);  // 7.9 s
    EXPECT_FALSE(m_dialogue->running());
    EXPECT_EQ(barsState(), "BlackBars_hide");
}

TEST_F(ChaseCastleTest, ASecondStartWhileItRunsChangesNothing) {
    runner();
    step(60);
    m_dialogue->startDialogue();
    step(420);  // 8 s after the first start
    EXPECT_FALSE(m_dialogue->running());
    step(120);
    EXPECT_FALSE(m_dialogue->running());
    EXPECT_EQ(barsState(), "BlackBars_hide");
}

TEST_F(ChaseCastleTest, ABunnyThatDiesDuringTheDialogueGetsNoRunBack) {
    Player& p = runner();
    step(120);
    p.die();
    step(420);
    EXPECT_FALSE(p.playerStart);
    EXPECT_FALSE(m_dialogue->running());  // the dialogue still ends, once
    EXPECT_TRUE(m_boss->activeSelf());
}

TEST_F(ChaseCastleTest, EveryEntryReplaysItAndTheTapStartsTheChaserWhileTheDoorExists) {
    Player& p = runner();
    step(480);
    EXPECT_FALSE(m_dialogue->running());
    p.transform().setPosition({0, 7, 0});  // out of the door (a respawn)...
    step(2);
    p.transform().setPosition({105, 7, 0});  // ...and in again
    step();
    EXPECT_TRUE(m_dialogue->running());
    ASSERT_TRUE(LevelUiHooks::StartFirstBoss);
    auto* chaser = m_boss->getComponent<ChaserBoss>();
    chaser->canMove = false;
    LevelUiHooks::StartFirstBoss();
    EXPECT_TRUE(chaser->canMove);
    eng::destroy(m_entrance->gameObject());
    step();
    EXPECT_FALSE(LevelUiHooks::StartFirstBoss);
}

// The boss waits well behind the door, out of the level's view of the bunny. From
// its first picture on, the view shows both between the dialogue's bars (a
// 1280 x 720 screen: the bars hide its top 56 and bottom 136 rows); the boss
// comes in inside it, and the run is given back under the level's own view.
TEST_F(ChaseCastleTest, TheViewShowsTheBossWhileItSpeaksAndTheBunnyAgainForTheRun) {
    auto& view = eng::GameObject::create("Main Camera");
    view.setTag("MainCamera");
    auto& camera = view.addComponent<eng::Camera>();
    auto& pixel = view.addComponent<PixelCameraController>();
    m_boss->transform().setPosition({-150, 12, 0});
    Player& p = runner();
    const auto open = [&camera] {
        const eng::Rect v = camera.worldView({1280, 720});
        const float k = v.size().y / 720;
        return eng::Rect{v.minX, v.minY + 136 * k, v.maxX, v.maxY - 56 * k};
    };
    const auto shows = [&](const eng::Rect& band, eng::Vec2 at, eng::Vec2 half) {
        return band.contains(at - half) && band.contains(at + half);
    };
    step(60);  // 1 s: still the level's view, on the bunny
    EXPECT_FLOAT_EQ(camera.orthographicSize, 75);
    EXPECT_FALSE(shows(open(), {-150, 12}, {20, 14}));
    step(20);  // 1.33 s: the boss's first picture is up
    EXPECT_GT(camera.orthographicSize, 75);
    EXPECT_FALSE(pixel.canFollow);
    EXPECT_TRUE(shows(open(), {-150, 12}, {20, 14})) << "where the boss comes in";
    EXPECT_TRUE(shows(open(), p.transform().position().xy(), {8, 12})) << "the bunny";
    const float wide = camera.orthographicSize;
    step(270);  // 5.83 s: the boss is in, and seen
    ASSERT_TRUE(m_boss->activeSelf());
    EXPECT_FLOAT_EQ(camera.orthographicSize, wide);
    EXPECT_TRUE(shows(open(), m_boss->transform().position().xy(), {20, 14}));
    step(77);  // 7.1 s: the run is given back
    ASSERT_TRUE(p.playerStart);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 75);
    EXPECT_TRUE(pixel.canFollow);
    EXPECT_EQ(camera.transform().position().xy(), p.transform().position().xy());
}

}  // namespace
