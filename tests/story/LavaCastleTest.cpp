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
        lava = &lavaObject.addComponent<RisingLava>();
        lava->lavaTarget = &target;
        bunny = &stillBunny(95, 40);
        camera = &eng::GameObject::create("camera");
        camera->transform().setPosition({100, 47, -35});
        top = &eng::GameObject::create("tower top");
        top->transform().setPosition({100, 347, -35});
        auto& o = eng::GameObject::create("castle 4 dialogue");
        dialogue = &o.addComponent<LavaCastleDialogue>();
        first = &eng::GameObject::create("portrait 1");
        second = &eng::GameObject::create("portrait 2");
        dialogue->go_image_speaker = first;
        dialogue->go_image_speaker_2 = second;
        dialogue->cameraObject = camera;
        dialogue->cameraTarget = top;
        dialogue->cameraSpeed = 120;
        dialogue->player = &bunny->gameObject();
        dialogue->StartMovement = [this] { ++runsGiven; };
    }
    float cameraY() const { return camera->transform().position().y; }
    RisingLava* lava = nullptr;
    Player* bunny = nullptr;
    eng::GameObject *camera = nullptr, *top = nullptr, *first = nullptr, *second = nullptr;
    LavaCastleDialogue* dialogue = nullptr;
    int runsGiven = 0;
};

TEST_F(LavaCastleTest, ItLasts18Point2SecondsWithItsPansAndTheLavaStartsAtTheEnd) {
    std::vector<std::string> music;
    AudioHooks::PlayMusic = [&music](const std::string& clip, float) { music.push_back(clip); };
    dialogue->bossMusic = "boss_lava";
    dialogue->StartDialogue();
    step();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    step(36);  // 0.6 s
    EXPECT_TRUE(first->activeSelf());
    step(108);  // 2.4 s: the pan up begins
    EXPECT_TRUE(dialogue->cameraMoving_up);
    step(180);  // 5.4 s: at 120 px/s the 300 px climb is over
    EXPECT_FLOAT_EQ(cameraY(), 347);
    EXPECT_FALSE(dialogue->cameraMoving_up);
    step(132);  // 7.6 s: the chicks' turn
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    step(162);  // 10.3 s: the pan down begins
    EXPECT_TRUE(dialogue->cameraMoving_down);
    step(180);  // 13.3 s: back on the bunny
    EXPECT_FALSE(dialogue->cameraMoving_down);
    EXPECT_LE(cameraY(), bunny->transform().position().y);
    step(120);  // 15.3 s: the boss again
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(music.empty());
    step(125);  // 17.4 s: he woke the volcano at 17.3 s, and his march started
    EXPECT_EQ(music, (std::vector<std::string>{"boss_lava"}));
    dialogue->StartDialogue();  // asking again changes nothing
    step(47);  // 18.17 s
    EXPECT_TRUE(dialogue->running());
    EXPECT_FALSE(lava->lavaMoving);
    EXPECT_EQ(runsGiven, 0);
    step(2);  // 18.2 s
    EXPECT_FALSE(dialogue->running());
    EXPECT_TRUE(lava->lavaMoving);
    EXPECT_EQ(runsGiven, 1);
    EXPECT_EQ(dialogue->runs(), 1);
}

// In a level the view is the pixel camera's: the pan takes it over (no tug back
// to the bunny on the way up) and hands it back once it is down at the bunny.
TEST_F(LavaCastleTest, ThePanTakesTheViewFromThePixelCameraAndGivesItBack) {
    camera->addComponent<eng::Camera>();
    auto& pixel = camera->addComponent<PixelCameraController>();
    pixel.m_Target = &bunny->transform();
    step(30);
    dialogue->StartDialogue();
    step(60 * 6);  // 6 s: the pan up is over
    EXPECT_FALSE(pixel.canFollow);
    EXPECT_FLOAT_EQ(cameraY(), 347) << "the camera stays at the top of the tower";
    step(60 * 7);  // 13 s: the pan down is over
    EXPECT_FALSE(dialogue->cameraMoving_down);
    EXPECT_TRUE(pixel.canFollow);
    step(60);
    EXPECT_NEAR(cameraY(), bunny->transform().position().y, 2) << "following the bunny again";
}

}  // namespace
