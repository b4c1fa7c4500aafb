// The chasing boss of levels 9 and 41: its speed and boost, its path, where a
// respawn puts it, the slot it fills for the bunny's respawn, and its kill zone.
#include <gtest/gtest.h>

#include "../level/LevelFixture.h"
#include "engine/GameObject.h"
#include "level/bosses/ChaserBoss.h"
#include "level/hazards/KillZone.h"

namespace {

// Flies a boss along hand-placed waypoints near a motionless bunny and reads back position,
// waypoint index and flags after counted frames. Speeds are in px per second at 60 steps a second,
// so distances convert directly into frame counts. The helper gives the boss neither collider nor
// kill zone, so a test about contact must add both itself.
class ChaserBossTest : public LevelFixture {
protected:
    ChaserBoss& chaser(std::vector<eng::Vec2> path, eng::Vec2 at, float speed = 30) {
        auto& o = eng::GameObject::create("boss");
        o.transform().setPosition({at.x, at.y, 0});
        auto& boss = o.addComponent<ChaserBoss>();
        boss.maxDistanceDelta = speed;
        for (eng::Vec2 p : path) {
            auto& w = eng::GameObject::create("waypoint");
            w.transform().setPosition({p.x, p.y, 0});
            boss.waypoints.push_back(&w);
        }
        return boss;
    }
    float x(const ChaserBoss& b) const { return b.transform().position().x; }
};

TEST_F(ChaserBossTest, FarBehindItFliesTwentyFasterUntilItIsWithinAHundred) {
    stillBunny(150, 0);  // the bunny's centre is at x 155
    ChaserBoss& boss = chaser({{1000, 7}}, {5, 7});
    step();
    // The baseline is taken after one step, so the boss has already flown one boosted frame before
    // the first sample.
    float last = x(boss);
    std::vector<float> speeds;
    for (int i = 0; i < 180; ++i) {
        step();
        speeds.push_back((x(boss) - last) * 60);
        last = x(boss);
    }
    EXPECT_NEAR(speeds.front(), 50, 0.01f);  // 150 px behind: 30 + 20
    EXPECT_NEAR(speeds.back(), 30, 0.01f);  // within 100 px it flies at its base speed
    // The boost ends the frame after the boss comes within 100 px.
    int firstSlow = 0;
    while (speeds[size_t(firstSlow)] > 40) ++firstSlow;
    // That unsampled frame is the + 1. Closing the gap from 150 to 100 px at 50 px/s takes 60
    // frames, and the 1 px tolerance covers one frame's 0.83 px.
    EXPECT_NEAR(155 - (5 + 50.0f / 60 * float(firstSlow + 1)), 100, 1.0f);
}

TEST_F(ChaserBossTest, ItFollowsItsWaypointsInOrderAndStaysOnTheLast) {
    stillBunny(0, 0);
    ChaserBoss& boss = chaser({{10, 0}, {10, 20}, {30, 20}}, {0, 0}, 60);
    // The path is 10 + 20 + 20 = 50 px at 1 px a frame, so ten frames are left over to show it
    // stays put.
    step(60);
    EXPECT_EQ(boss.actualPoint, 2);
    EXPECT_FLOAT_EQ(x(boss), 30);
    EXPECT_FLOAT_EQ(boss.transform().position().y, 20);
    boss.canMove = false;
    // Moved off the last waypoint, because there it would stand still even if it were not held.
    boss.transform().setPosition({0, 0, 0});
    step(30);
    EXPECT_FLOAT_EQ(x(boss), 0);  // held
}

TEST_F(ChaserBossTest, RespawnTakesTheLastWaypointMoreThan120BehindTheBunny) {
    // The limit is strict: at 421 the waypoint at 300 is 121 px behind and is taken, at 420 it is
    // exactly 120 and is not. At 100 no waypoint qualifies, so index and position stay as they
    // were.
    const struct {
        float bunnyX;
        int point;
        float bossX;
    } cases[] = {{350, 2, 200}, {100, 1, 55}, {421, 3, 300}, {420, 2, 200}};
    for (const auto& c : cases) {
        clearLevel();
        stillBunny(c.bunnyX - 5, 0);  // centre on bunnyX
        ChaserBoss& boss = chaser({{0, 0}, {100, 0}, {200, 0}, {300, 0}}, {55, 3});
        boss.actualPoint = 1;
        // Held so that the step before the respawn cannot move it off x 55, which the bunny at 100
        // case expects unchanged.
        boss.canMove = false;
        step();
        boss.respawn();
        EXPECT_EQ(boss.actualPoint, c.point) << "bunny at " << c.bunnyX;
        EXPECT_FLOAT_EQ(x(boss), c.bossX) << "bunny at " << c.bunnyX;
    }
}

TEST_F(ChaserBossTest, TheBunnysRespawnSlotHoldsAndMovesItWhileItExists) {
    stillBunny(345, 0);
    ChaserBoss& boss = chaser({{0, 0}, {100, 0}, {200, 0}, {300, 0}}, {40, 0});
    step();
    ASSERT_TRUE(GameHooks::ResetFirstBoss);
    GameHooks::ResetFirstBoss();
    EXPECT_FALSE(boss.canMove);
    EXPECT_FLOAT_EQ(x(boss), 200);
    eng::destroy(boss.gameObject());
    step();
    EXPECT_FALSE(GameHooks::ResetFirstBoss);
    EXPECT_EQ(ChaserBoss::Instance, nullptr);
}

TEST_F(ChaserBossTest, ItsBodyKillsTheBunny) {
    Player& p = stillBunny(100, 0);
    // The waypoint lies beyond the bunny, so the path crosses it. The centres start 65 px apart
    // and close at 2 px a frame, well within the 120 frames allowed.
    ChaserBoss& boss = chaser({{400, 7}}, {40, 7}, 120);
    boss.gameObject().addComponent<eng::BoxCollider>(eng::Vec2{40, 28}).isTrigger = true;
    boss.gameObject().addComponent<KillZone>();
    EXPECT_GT(stepUntil([&p] { return p.playerDead; }, 120), 0);
}

}  // namespace
