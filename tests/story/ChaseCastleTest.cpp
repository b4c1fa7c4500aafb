// Castle 1's door and dialogue: the 7.9 s schedule with the boss brought in 5.7 s
// in, the bunny's input taken and given back, a second start, a death during the
// dialogue, and a replay on the next entry.
#include <gtest/gtest.h>

#include "../level/LevelFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "level/bosses/ChaserBoss.h"
#include "level_ui/LevelUiHooks.h"
#include "story/ChaseCastleDialogue.h"
#include "story/ChaseCastleEntrance.h"

namespace {

class ChaseCastleTest : public LevelFixture {
protected:
    ChaseCastleTest() {
        bars = &eng::GameObject::create("bars");
        bars->addComponent<eng::Animator>("ui/layouts/story_bars.anim.json");
        auto& d = eng::GameObject::create("dialogue");
        dialogue = &d.addComponent<ChaseCastleDialogue>();
        dialogue->animator = bars;
        auto& t = eng::GameObject::create("text");
        dialogue->text_dialogue = &t.addComponent<eng::Text>();
        boss = &eng::GameObject::create("boss", false);
        auto& w = eng::GameObject::create("waypoint");
        w.transform().setPosition({-500, 8, 0});
        auto& chaser = boss->addComponent<ChaserBoss>();
        chaser.waypoints = {&w};
        entrance = &triggered<ChaseCastleEntrance>(100, 0, 16, 32, "door");
        entrance->dialogueController = dialogue;
        entrance->boss = boss;
    }
    ~ChaseCastleTest() override { LevelUiHooks::clear(); }
    std::string bars_state() const { return bars->getComponent<eng::Animator>()->currentStateName(); }
    // A bunny at the door with its run on (held still, so the schedule reads in frames).
    Player& runner() {
        Player& p = stillBunny(98, 0);  // its box reaches into the door
        p.moveX = 1;
        p.playerStart = true;
        return p;
    }
    eng::GameObject* bars = nullptr;
    eng::GameObject* boss = nullptr;
    ChaseCastleDialogue* dialogue = nullptr;
    ChaseCastleEntrance* entrance = nullptr;
};

TEST_F(ChaseCastleTest, TheDialogueLasts7Point9SecondsAndBringsTheBossIn5Point7SecondsIn) {
    Player& p = runner();
    step();  // the bunny's box already overlaps the door: the dialogue starts now
    ASSERT_TRUE(dialogue->running());
    EXPECT_FALSE(p.playerStart);
    EXPECT_EQ(bars_state(), "BlackBars_show");
    step(88);  // 1.48 s
    EXPECT_EQ(p.moveX, 1);
    step(2);  // 1.5 s: stopped
    EXPECT_EQ(p.moveX, 0);
    step(250);  // 5.68 s
    EXPECT_FALSE(boss->activeSelf());
    step(2);  // 5.7 s
    EXPECT_TRUE(boss->activeSelf());
    step(30);  // line 2 is being typed
    EXPECT_EQ(dialogue->text_dialogue->text().substr(0, 3), "Let");
    step(24 + 30);  // 7.1 s: the run is given back
    EXPECT_EQ(p.moveX, 1);
    EXPECT_TRUE(p.playerStart);
    EXPECT_EQ(bars_state(), "BlackBars_show");
    step(46);  // 7.87 s
    EXPECT_TRUE(dialogue->running());
    step(2);  // 7.9 s
    EXPECT_FALSE(dialogue->running());
    EXPECT_EQ(bars_state(), "BlackBars_hide");
}

TEST_F(ChaseCastleTest, ASecondStartWhileItRunsChangesNothing) {
    runner();
    step(60);
    dialogue->StartDialogue();
    step(420);  // 8 s after the first start
    EXPECT_FALSE(dialogue->running());
    step(120);
    EXPECT_FALSE(dialogue->running());
    EXPECT_EQ(bars_state(), "BlackBars_hide");
}

TEST_F(ChaseCastleTest, ABunnyThatDiesDuringTheDialogueGetsNoRunBack) {
    Player& p = runner();
    step(120);
    p.Die();
    step(420);
    EXPECT_FALSE(p.playerStart);
    EXPECT_FALSE(dialogue->running());  // the dialogue still ends, once
    EXPECT_TRUE(boss->activeSelf());
}

TEST_F(ChaseCastleTest, EveryEntryReplaysItAndTheTapStartsTheChaserWhileTheDoorExists) {
    Player& p = runner();
    step(480);
    EXPECT_FALSE(dialogue->running());
    p.transform().setPosition({0, 7, 0});  // out of the door (a respawn)...
    step(2);
    p.transform().setPosition({105, 7, 0});  // ...and in again
    step();
    EXPECT_TRUE(dialogue->running());
    ASSERT_TRUE(LevelUiHooks::StartFirstBoss);
    auto* chaser = boss->getComponent<ChaserBoss>();
    chaser->canMove = false;
    LevelUiHooks::StartFirstBoss();
    EXPECT_TRUE(chaser->canMove);
    eng::destroy(entrance->gameObject());
    step();
    EXPECT_FALSE(LevelUiHooks::StartFirstBoss);
}

}  // namespace
