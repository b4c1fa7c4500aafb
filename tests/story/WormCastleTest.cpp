// Castle 2's door, dialogue and lock tiles: the 5.5 s dialogue that widens the
// view and ends with it back on the bunny, the held worm set going, the room
// shut behind the bunny, the life bar, one entry only, a death during the
// dialogue, and the lock tiles' schedule after the defeat.
#include <gtest/gtest.h>

#include <cmath>

#include "../level/LevelFixture.h"
#include "camera/PixelCameraController.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "level/enemies/WormEnemy.h"
#include "level_ui/LevelUiHooks.h"
#include "story/WormCastleDialogue.h"
#include "story/WormCastleEntrance.h"

namespace {

class WormCastleTest : public LevelFixture {
protected:
    WormCastleTest() {
        auto& view = eng::GameObject::create("Main Camera");
        view.setTag("MainCamera");
        m_camera = &view.addComponent<eng::Camera>();
        m_pixel = &view.addComponent<PixelCameraController>();
        m_bars = &eng::GameObject::create("bars");
        m_bars->addComponent<eng::Animator>("ui/layouts/story_bars.anim.json");
        auto& d = eng::GameObject::create("dialogue");
        m_dialogue = &d.addComponent<WormCastleDialogue>();
        m_dialogue->animator = m_bars;
        m_dialogue->roomView = {531, -56};
        m_dialogue->textDialogue = &eng::GameObject::create("text").addComponent<eng::Text>();
        auto& w = eng::GameObject::create("worm");
        w.transform().setPosition({400, 4, 0});
        m_worm = &w.addComponent<WormEnemy>();
        m_worm->facing = Facings::Right;
        m_doors = &box(80, 0, 16, 48);
        m_doors->addComponent<eng::SpriteRenderer>();
        m_hud = &eng::GameObject::create("hud_fight");
        m_hud->addComponent<eng::Animator>("ui/layouts/boss_lifebar.anim.json");
        m_entrance = &triggered<WormCastleEntrance>(100, 0, 16, 32, "door");
        m_entrance->dialogueController = m_dialogue;
        m_entrance->boss = m_worm;
        m_entrance->doors = m_doors;
        m_entrance->hudFight = m_hud;
        m_entrance->roomView = {531, -56};
        for (int i = 0; i < 5; ++i) {
            auto& t = box(300 + 16 * float(i), 64, 16, 16);
            t.addComponent<eng::Animator>("anim/lock_tile.anim.json");
            m_entrance->lockTiles.push_back(&t);
        }
    }
    ~WormCastleTest() override { LevelUiHooks::clear(); }
    Player& runner() {
        Player& p = stillBunny(98, 0);
        p.moveX = 1;
        p.playerStart = true;
        return p;
    }
    // Steps on to `seconds` after the frame that started it all (the first step).
    void at(float seconds) {
        const int frame = 1 + int(std::lround(seconds * 60));
        while (m_frames < frame) {
            step();
            ++m_frames;
        }
    }
    void stepCounted(int n = 1) {
        for (int i = 0; i < n; ++i) {
            step();
            ++m_frames;
        }
    }
    int m_frames = 0;
    std::string state(eng::GameObject* o) const { return o->getComponent<eng::Animator>()->currentStateName(); }
    bool doorsShut() const { return m_doors->colliders().front()->enabled(); }
    eng::Camera* m_camera = nullptr;
    PixelCameraController* m_pixel = nullptr;
    eng::GameObject *m_bars = nullptr, *m_doors = nullptr, *m_hud = nullptr;
    WormCastleDialogue* m_dialogue = nullptr;
    WormCastleEntrance* m_entrance = nullptr;
    WormEnemy* m_worm = nullptr;
};

TEST_F(WormCastleTest, TheDialogueEndsAfter5Point5SecondsWithTheViewBackOnTheBunny) {
    Player& p = runner();
    stepCounted();  // the bunny's box already overlaps the door: the dialogue starts now
    EXPECT_EQ(m_worm->maxRun, 0) << "held still before the bunny comes";
    EXPECT_FALSE(doorsShut()) << "the doors stand open";
    ASSERT_TRUE(m_dialogue->running());
    EXPECT_FALSE(p.playerStart);
    EXPECT_FLOAT_EQ(m_camera->orthographicSize, 180);
    EXPECT_EQ(m_camera->transform().position().xy(), (eng::Vec2{531, -56}));
    EXPECT_FALSE(m_pixel->canFollow);
    at(0.47f);
    EXPECT_EQ(p.moveX, 1);
    EXPECT_FALSE(doorsShut());
    at(0.5f);  // stopped, the room shut behind it
    EXPECT_EQ(p.moveX, 0);
    EXPECT_TRUE(doorsShut());
    at(4.67f);
    EXPECT_EQ(m_worm->maxRun, 0);
    at(4.7f);  // the bunny and the worm go
    EXPECT_EQ(p.moveX, 1);
    EXPECT_TRUE(p.playerStart);
    EXPECT_EQ(m_worm->moveX, -1);
    EXPECT_EQ(m_worm->facing, Facings::Left);
    EXPECT_FLOAT_EQ(m_worm->maxRun, 140);
    at(5.1f);  // the bars go
    EXPECT_EQ(state(m_bars), "BlackBars_hide");
    EXPECT_TRUE(m_dialogue->running());
    at(5.27f);
    EXPECT_NE(state(m_hud), "BossHudShowLifebar");
    at(5.3f);  // the life bar comes up, 0.6 s after the run
    EXPECT_EQ(state(m_hud), "BossHudShowLifebar");
    at(5.47f);
    EXPECT_TRUE(m_dialogue->running());
    EXPECT_FLOAT_EQ(m_camera->orthographicSize, 180);
    at(5.5f);
    EXPECT_FALSE(m_dialogue->running());
    EXPECT_FLOAT_EQ(m_camera->orthographicSize, 75);
    EXPECT_EQ(m_camera->transform().position().xy(), p.transform().position().xy());
    EXPECT_TRUE(m_pixel->canFollow);
}

TEST_F(WormCastleTest, OnlyTheFirstEntryCountsAndADeathDuringItGetsNoRunBack) {
    Player& p = runner();
    step(60);
    p.die();
    m_dialogue->startDialogue();  // a second start changes nothing
    step(300);
    EXPECT_FALSE(m_dialogue->running());
    EXPECT_FALSE(p.playerStart) << "the dead bunny waits for its revive";
    EXPECT_FLOAT_EQ(m_worm->maxRun, 140) << "the fight still begins";
    EXPECT_EQ(m_dialogue->runs(), 1);
    p.transform().setPosition({0, 7, 0});  // a respawn outside, then in again
    step(2);
    p.transform().setPosition({105, 7, 0});
    step(2);
    EXPECT_FALSE(m_dialogue->running());
    EXPECT_EQ(m_dialogue->runs(), 1);
}

TEST_F(WormCastleTest, AfterTheDefeatTheLastOfFiveLockTilesIsGoneIn2Point6SecondsAndTheViewBackIn3Point6) {
    Player& p = runner();
    step(340);
    ASSERT_FALSE(m_dialogue->running());
    m_entrance->bossDefeated();
    m_entrance->bossDefeated();  // a second defeat clears nothing twice
    EXPECT_EQ(state(m_hud), "BossHudHideLifebar");
    EXPECT_FLOAT_EQ(m_camera->orthographicSize, 160);
    EXPECT_FALSE(m_pixel->canFollow);
    EXPECT_EQ(state(m_entrance->lockTiles[0]), "TileLock_Hide");
    EXPECT_NE(state(m_entrance->lockTiles[4]), "TileLock_Hide");
    m_frames = 1;  // the defeat is the start now
    at(1.57f);
    EXPECT_NE(state(m_entrance->lockTiles[4]), "TileLock_Hide");
    at(1.6f);  // the last one starts to crumble
    EXPECT_EQ(state(m_entrance->lockTiles[4]), "TileLock_Hide");
    EXPECT_FALSE(m_entrance->lockTiles[0]->activeSelf());
    at(2.57f);
    EXPECT_TRUE(m_entrance->lockTiles[4]->activeSelf());
    at(2.6f);
    EXPECT_FALSE(m_entrance->lockTiles[4]->activeSelf());
    at(3.57f);
    EXPECT_TRUE(m_entrance->clearingLocks());
    EXPECT_FLOAT_EQ(m_camera->orthographicSize, 160);
    at(3.6f);
    EXPECT_FALSE(m_entrance->clearingLocks());
    EXPECT_FLOAT_EQ(m_camera->orthographicSize, 75);
    EXPECT_TRUE(m_pixel->canFollow);
    EXPECT_EQ(m_camera->transform().position().xy(), p.transform().position().xy());
}

TEST_F(WormCastleTest, AWormBeatenBeforeItsBarCameUpGetsNoBar) {
    runner();
    step(290);  // 4.83 s: the run is back, the bar is due at 5.3 s
    m_entrance->bossDefeated();
    step(60);
    EXPECT_EQ(state(m_hud), "BossHudHideLifebar");
}

}  // namespace
