// The last castle's dialogue: 18.2 s from start to the bars hiding, the portraits
// changing hands, the camera's pan up the tower and back down to the bunny, and the
// lava set rising at the end; a second start while it runs changes nothing.
#include <gtest/gtest.h>

#include "../level/LevelFixture.h"
#include "audio/AudioHooks.h"
#include "camera/PixelCameraController.h"
#include "engine/render/Camera.h"
#include "engine/GameObject.h"
#include "story/LavaCastleDialogue.h"
#include "story/RisingLava.h"

namespace {

class LavaCastleTest : public LevelFixture {
protected:
    LavaCastleTest() {
        auto& target = eng::GameObject::create("lava target");
        target.transform().setPosition({0, 2000, 0});
        auto& lavaObject = eng::GameObject::create("lava");
        m_lava = &lavaObject.addComponent<RisingLava>();
        m_lava->lavaTarget = &target;
        m_bunny = &stillBunny(95, 40);
        m_camera = &eng::GameObject::create("camera");
        m_camera->transform().setPosition({100, 47, -35});
        m_top = &eng::GameObject::create("tower top");
        m_top->transform().setPosition({100, 347, -35});
        auto& o = eng::GameObject::create("castle 4 dialogue");
        m_dialogue = &o.addComponent<LavaCastleDialogue>();
        m_first = &eng::GameObject::create("portrait 1");
        m_second = &eng::GameObject::create("portrait 2");
        m_dialogue->goImageSpeaker = m_first;
        m_dialogue->goImageSpeaker2 = m_second;
        m_dialogue->cameraObject = m_camera;
        m_dialogue->cameraTarget = m_top;
        m_dialogue->cameraSpeed = 120;
        m_dialogue->player = &m_bunny->gameObject();
        m_dialogue->startMovement = [this] { ++m_runsGiven; };
    }
    float cameraY() const { return m_camera->transform().position().y; }
    RisingLava* m_lava = nullptr;
    Player* m_bunny = nullptr;
    eng::GameObject *m_camera = nullptr, *m_top = nullptr, *m_first = nullptr, *m_second = nullptr;
    LavaCastleDialogue* m_dialogue = nullptr;
    int m_runsGiven = 0;
};

TEST_F(LavaCastleTest, ItLasts18Point2SecondsWithItsPansAndTheLavaStartsAtTheEnd) {
    std::vector<std::string> music;
    AudioHooks::PlayMusic = [&music](const std::string& clip, float) { music.push_back(clip); };
    m_dialogue->bossMusic = "boss_lava";
    m_dialogue->startDialogue();
    step();
    EXPECT_FALSE(m_first->activeSelf());
    EXPECT_FALSE(m_second->activeSelf());
    step(36);  // 0.6 s
    EXPECT_TRUE(m_first->activeSelf());
    step(108);  // 2.4 s: the pan up begins
    EXPECT_TRUE(m_dialogue->cameraMovingUp);
    step(180);  // 5.4 s: at 120 px/s the 300 px climb is over
    EXPECT_FLOAT_EQ(cameraY(), 347);
    EXPECT_FALSE(m_dialogue->cameraMovingUp);
    step(132);  // 7.6 s: the chicks' turn
    EXPECT_FALSE(m_first->activeSelf());
    EXPECT_TRUE(m_second->activeSelf());
    step(162);  // 10.3 s: the pan down begins
    EXPECT_TRUE(m_dialogue->cameraMovingDown);
    step(180);  // 13.3 s: back on the bunny
    EXPECT_FALSE(m_dialogue->cameraMovingDown);
    EXPECT_LE(cameraY(), m_bunny->transform().position().y);
    step(120);  // 15.3 s: the boss again
    EXPECT_TRUE(m_first->activeSelf());
    EXPECT_FALSE(m_second->activeSelf());
    EXPECT_TRUE(music.empty());
    step(125);  // 17.4 s: he woke the volcano at 17.3 s, and his march started
    EXPECT_EQ(music, (std::vector<std::string>{"boss_lava"}));
    m_dialogue->startDialogue();  // asking again changes nothing
    step(47);  // 18.17 s
    EXPECT_TRUE(m_dialogue->running());
    EXPECT_FALSE(m_lava->lavaMoving);
    EXPECT_EQ(m_runsGiven, 0);
    step(2);  // 18.2 s
    EXPECT_FALSE(m_dialogue->running());
    EXPECT_TRUE(m_lava->lavaMoving);
    EXPECT_EQ(m_runsGiven, 1);
    EXPECT_EQ(m_dialogue->runs(), 1);
}

// In a level the view is the pixel camera's: the pan takes it over (no tug back
// to the bunny on the way up) and hands it back once it is down at the bunny.
TEST_F(LavaCastleTest, ThePanTakesTheViewFromThePixelCameraAndGivesItBack) {
    m_camera->addComponent<eng::Camera>();
    auto& pixel = m_camera->addComponent<PixelCameraController>();
    pixel.target = &m_bunny->transform();
    step(30);
    m_dialogue->startDialogue();
    step(60 * 6);  // 6 s: the pan up is over
    EXPECT_FALSE(pixel.canFollow);
    EXPECT_FLOAT_EQ(cameraY(), 347) << "the camera stays at the top of the tower";
    step(60 * 7);  // 13 s: the pan down is over
    EXPECT_FALSE(m_dialogue->cameraMovingDown);
    EXPECT_TRUE(pixel.canFollow);
    step(60);
    EXPECT_NEAR(cameraY(), m_bunny->transform().position().y, 2) << "following the bunny again";
}

}  // namespace
