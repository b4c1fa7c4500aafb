// A death in the chase: the crow that caught the bunny cannot catch it again while
// it glides back to its flower, and when it stands there the crow waits on its
// path, more than 120 px behind, until the next tap.
#include "../platformer/PlatformerFixture.h"
#include "engine/BoxCollider.h"
#include "level/bosses/ChaserBoss.h"
#include "level/hazards/KillZone.h"
#include "platformer/Checkpoint.h"
#include "platformer/GameManager.h"

namespace {

class ChaseRespawnTest : public PlatformerFixture {};

TEST_F(ChaseRespawnTest, TheCrowIsHeldBehindTheRespawnedBunnyAndTheGlideIsSafe) {
    box(-200, 0, 1600, 16);
    auto& start = eng::GameObject::create("spawn");
    start.setTag("spawnPoint_start");
    start.transform().setPosition({55, 23, 0});
    eng::GameObject::create("GameManager").addComponent<GameManager>();
    Player& p = player(300, 16);
    step(40);
    p.respawnTime = 0.5f;
    auto& flower = trigger(400, 16, 16, 32, "Trigger", "checkpoint").addComponent<Checkpoint>();
    p.transform().setPosition({408, 23, 0});
    step();
    ASSERT_EQ(GameManager::instance->levelSpawnPoint, &flower.transform());
    // The crow flies in from behind along the floor, much faster than the bunny stands still.
    auto& crow = eng::GameObject::create("crow");
    crow.setLayer(eng::Layers::nameToLayer("Trigger"));
    crow.transform().setPosition({0, 30, 0});
    crow.addComponent<eng::BoxCollider>(eng::Vec2{40, 28}).isTrigger = true;
    crow.addComponent<KillZone>();
    auto& boss = crow.addComponent<ChaserBoss>();
    boss.maxDistanceDelta = 240;
    for (float x : {0.f, 150.f, 270.f, 1200.f}) {
        auto& w = eng::GameObject::create("waypoint");
        w.transform().setPosition({x, 30, 0});
        boss.waypoints.push_back(&w);
    }
    p.transform().setPosition({600, 23, 0});
    int caughtAt = -1;
    for (int f = 0; f < 240 && caughtAt < 0; ++f) {
        step();
        if (p.playerDead) caughtAt = f;
    }
    ASSERT_GE(caughtAt, 0) << "the crow catches a bunny standing in its way";
    // It flies on over the spot while the bunny is gone and glides back past it.
    bool sawGlide = false;
    for (int f = 0; f < 180 && (p.playerDead || p.playerRespawning || p.fsm.state() != Player::States::Normal); ++f) {
        step();
        sawGlide = sawGlide || p.playerRespawning;
    }
    EXPECT_TRUE(sawGlide);
    EXPECT_FALSE(p.playerDead);
    EXPECT_EQ(p.deaths(), 1) << "one death, however often the crow crosses the glide";
    EXPECT_EQ(p.transform().position().xy(), flower.transform().position().xy());
    EXPECT_FALSE(boss.canMove) << "held until the tap";
    EXPECT_FLOAT_EQ(crow.transform().position().x, 270) << "the last waypoint more than 120 px behind the flower";
    step(120);
    EXPECT_FLOAT_EQ(crow.transform().position().x, 270);
    EXPECT_FALSE(p.playerDead);
}

}  // namespace
