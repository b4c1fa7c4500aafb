// The last castle's lava: its speed with the bunny near and far above it, the stop
// at its target and on the bunny's death, the restart, and the revive's reset.
#include <gtest/gtest.h>

#include "../level/LevelFixture.h"
#include "engine/GameObject.h"
#include "level_ui/LevelUiHooks.h"
#include "story/RisingLava.h"

namespace {

class RisingLavaTest : public LevelFixture {
protected:
    RisingLava& lava(float targetY, float speed = 10) {
        auto& target = eng::GameObject::create("lava target");
        target.transform().setPosition({100, targetY, 0});
        auto& o = eng::GameObject::create("lava");
        o.transform().setPosition({100, 0, 0});
        auto& l = o.addComponent<RisingLava>();
        l.lavaTarget = &target;
        l.lavaSpeed = speed;
        return l;
    }
    static float y(const RisingLava& l) { return l.transform().position().y; }
    // Units per second over one second of frames.
    float risePerSecond(RisingLava& l) {
        const float before = y(l);
        step(60);
        return y(l) - before;
    }
};

TEST_F(RisingLavaTest, ItRisesFiftyFasterWhileTheBunnyIsMoreThanAHundredTwentyAway) {
    struct Case {
        const char* what;
        float bunnyBottom;
        float speed;
    };
    // The bunny's centre is 7 above its bottom; the lava starts at y 0 and rises 10 to 60 in the second measured.
    for (const Case c : {Case{"bunny just above it", 20, 10}, Case{"bunny 100 up", 100, 10},
                         Case{"bunny far up", 400, 60}}) {
        SCOPED_TRACE(c.what);
        stillBunny(95, c.bunnyBottom);
        RisingLava& l = lava(1000);
        l.lavaMoving = true;
        step();
        EXPECT_NEAR(risePerSecond(l), c.speed, 0.5f);
        clearLevel();
    }
}

TEST_F(RisingLavaTest, ItStopsAtItsTargetAndWhenTheBunnyDiesAndGoesOnWhenSetMovingAgain) {
    Player& bunny = stillBunny(95, 40);
    RisingLava& l = lava(30);
    l.lavaMoving = true;
    step(240);
    EXPECT_FLOAT_EQ(y(l), 30);
    EXPECT_FALSE(l.lavaMoving);

    RisingLava& l2 = lava(1000);
    l2.lavaMoving = true;
    step(30);
    bunny.playerDead = true;
    step();
    const float stopped = y(l2);
    step(60);
    EXPECT_FLOAT_EQ(y(l2), stopped) << "the lava waits while the bunny is dead";
    EXPECT_FALSE(l2.lavaMoving);
    bunny.playerDead = false;
    l2.lavaMoving = true;  // the door sets it going on the next entry, from where it stopped
    step(60);
    EXPECT_GT(y(l2), stopped + 5);
}

TEST_F(RisingLavaTest, TheReviveWindowsResetPutsItBackWhereTheLevelPlacedIt) {
    stillBunny(95, 400);
    RisingLava& l = lava(1000);
    l.lavaMoving = true;
    step(90);
    ASSERT_GT(y(l), 50);
    ASSERT_TRUE(LevelUiHooks::ResetLava);
    LevelUiHooks::ResetLava();
    EXPECT_FLOAT_EQ(y(l), 0);
    EXPECT_FLOAT_EQ(l.transform().position().x, 100);
    eng::destroyImmediate(l.gameObject());
    EXPECT_FALSE(LevelUiHooks::ResetLava) << "no reset into a lava that is gone";
}

}  // namespace
