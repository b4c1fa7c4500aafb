// Death and respawn, checkpoints, springs and bumpers, moving and falling
// solids, driven on small levels made in code.
#include "PlatformerFixture.h"
#include "engine/Physics.h"
#include "platformer/BumperController.h"
#include "platformer/Checkpoint.h"
#include "platformer/FallingPlatform.h"
#include "platformer/GameManager.h"
#include "platformer/MovingBlock.h"
#include "platformer/MovingPlatform.h"
#include "platformer/Spring.h"

namespace {

// The helpers place boxes and bunnies by their lower left corner, while setPosition takes the
// centre. A bunny is 10 px wide and 14 px high, so one created at left 300 on the floor has its
// centre at (305, 23). Tests count in frames of 1/60 s, so a speed of 60 px/s is one pixel a
// frame.
class LevelFlowTest : public PlatformerFixture {
protected:
    // The top edge lies at y 16, the height at which the tests set down whatever has to stand on
    // the ground.
    void floor() { box(-200, 0, 1400, 16); }
    // The tagged spawn point is created first, so it is already in the world when the GameManager
    // component is added.
    GameManager& manager(eng::Vec2 spawn) {
        auto& s = eng::GameObject::create("spawn");
        s.setTag("spawnPoint_start");
        s.transform().setPosition(spawn);
        return eng::GameObject::create("GameManager").addComponent<GameManager>();
    }
    // The 40 frames let the bunny settle on the ground before the run is marked as started.
    // Setting playerStart directly means no tap is needed, and so no jump can come from one.
    Player& readyBunny(float left) {
        Player& p = player(left, 16);
        step(40);
        p.playerStart = true;
        return p;
    }
    // Builds a mover of type T from a plain box. The box must stop being static because T moves
    // it; only the Bumper layer turns it round, while whatever it carries or pushes is looked for
    // on Default and Solid.
    template <typename T>
    T& solid(float left, float bottom, float w, float h, const char* layer, eng::Vec2 speed) {
        auto& o = box(left, bottom, w, h, layer, "solid");
        o.colliders().front()->isStatic = false;
        T& s = o.addComponent<T>();
        s.speed = speed;
        s.bumperLayer = mask("Bumper");
        s.entitiesLayer = mask("Default") | mask("Solid");
        return s;
    }
};

TEST_F(LevelFlowTest, DeathAndRespawnAtTheLastCheckpointTakeHalfASecondTwiceAndTheGlide) {
    floor();
    manager({55, 23});
    auto& deadTemplate = eng::GameObject::create("bunny_dead", false);
    Player& p = readyBunny(300);
    p.respawnTime = 0.5f;
    p.bunnyDead = &deadTemplate;
    // A checkpoint the bunny touches moves the spawn point.
    auto& cp = trigger(200, 16, 16, 32, "Trigger", "checkpoint").addComponent<Checkpoint>();
    p.transform().setPosition({208, 23, 0});
    step();
    EXPECT_FALSE(cp.pickable());
    EXPECT_EQ(GameManager::instance->levelSpawnPoint, &cp.transform());
    // Away from the checkpoint again, so that the respawn has 192 px to cover and ending on the
    // spawn point proves something.
    p.transform().setPosition({400, 23, 0});
    step();

    p.die();
    p.die();  // twice before the respawn: one dead bunny
    EXPECT_TRUE(p.playerDead);
    EXPECT_FALSE(p.playerStart);
    int copies = 0;
    // Searching backwards from position 0 makes this a starts-with test, so a copy whose name has
    // a suffix is counted too.
    eng::World::current().forEachObject([&](eng::GameObject& o) { copies += o.name().rfind("bunny_dead", 0) == 0; });
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(eng::Log::contains("Player Dead"));
    int respawnedAt = -1;
    for (int f = 1; f <= 150 && respawnedAt < 0; ++f) {
        step();
        // At 60 frames a second the 0.5 s are 30 frames, so this is the last frame before the
        // respawn is due.
        if (f == 29) {
            EXPECT_NE(p.fsm.state(), Player::States::Respawn) << "the respawn waits 0.5 s";
        }
        // Without the lower bound on f, a bunny still waiting for its respawn call could pass for
        // one that has finished. If the respawn never ends, respawnedAt stays -1 and the check
        // below fails.
        if (!p.playerRespawning && p.fsm.state() == Player::States::Normal && f > 30) respawnedAt = f;
    }
    // 0.5 s to the respawn call, 0.5 s of waiting, 0.5 s of glide.
    EXPECT_NEAR(respawnedAt, 90, 2);
    EXPECT_EQ(p.transform().position().xy(), cp.transform().position().xy());
    EXPECT_FALSE(p.playerDead);
    EXPECT_TRUE(eng::Log::contains("Player Respawn"));
    EXPECT_TRUE(eng::Log::contains("Change State to:Normal"));
    EXPECT_EQ(p.deaths(), 1);
}

TEST_F(LevelFlowTest, TheGlideSlowsTowardsTheSpawnPoint) {
    floor();
    manager({55, 23});
    Player& p = readyBunny(500);
    p.respawnTime = 1;
    p.die();
    step(60);  // the respawn call and the wait
    // The huge first value makes the first measured step count as smaller than the one before it.
    float last = p.transform().position().x, lastStep = 1e9f;
    int shrinking = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        const float x = p.transform().position().x, moved = last - x;
        // The first six steps are left out, which leaves 24 to compare; more than 20 of them must
        // be shorter than their predecessor.
        if (i > 5 && moved < lastStep) ++shrinking;
        lastStep = moved;
        last = x;
    }
    EXPECT_GT(shrinking, 20);
    // The bunny started with its centre at 505 and the spawn is at 55, so both bounds together say
    // the glide is under way but not over.
    EXPECT_LT(last, 505);
    EXPECT_GT(last, 55);
}

TEST_F(LevelFlowTest, SpringThrowsOnlyAFallingBunny) {
    floor();
    Player& p = readyBunny(100);
    auto& spring = trigger(150, 16, 16, 6, "Trigger", "spring").addComponent<Spring>();
    spring.multiplier = 1.5f;
    p.startPlayerRun(1);
    step(30);  // runs onto it: standing, not falling, so nothing happens
    EXPECT_LE(p.speed.y, 0);
    EXPECT_FLOAT_EQ(p.speed.x, 90);
    // The spring is 64 px wide because the bunny keeps running while it falls and would drift past
    // a narrow one.
    trigger(280, 16, 64, 6, "Trigger", "spring2").addComponent<Spring>().multiplier = 1.5f;
    p.transform().setPosition({300, 60, 0});  // falling onto a second spring
    // Stops in the very frame of the bounce; a frame later, gravity and drag would have changed
    // both speeds again.
    for (int i = 0; i < 60 && p.speed.y <= 0; ++i) step();
    // The contact comes before the frame's update, which already took one frame of
    // gravity and of air drag off the bounce.
    EXPECT_FLOAT_EQ(p.speed.y, 412.5f - 900.0f / 60);
    // The upward speed is 1.5 times 275, or 412.5, less 15 for gravity, which gives 397.5.
    // Sideways, 200 loses 0.65 of 400 px/s² for one frame, about 4.33, which leaves about 195.67.
    EXPECT_FLOAT_EQ(p.speed.x, 200 - 0.65f * 400 / 60);
}

// The offset runs from the bunny to the bumper's centre. With the bumper 8 px left and 4 px below,
// the knock goes right and up, at 20 times the offset: (160, 80). With both centres in one place
// there is no direction to push in, so the speed stays zero, yet moveX must still come out as -1.
TEST_F(LevelFlowTest, BumperKnocksAwayFromItsCentreAndTurnsTheRun) {
    struct Case { eng::Vec2 offset; eng::Vec2 speed; int moveX; };
    for (Case c : {Case{{-8, -4}, {160, 80}, 1}, Case{{0, 0}, {0, 0}, -1}}) {
        Player& p = player(500, 500);
        step();
        // Read after the step, since the bunny hangs in the air and has begun to fall; the bumper
        // must sit relative to where it is now.
        const eng::Vec2 at = p.transform().position().xy() + c.offset;
        trigger(at.x - 8, at.y - 8, 16, 16, "Trigger", "bumper").addComponent<BumperController>();
        p.speed = {0, 0};
        // A step of no length reports the contact without a player update after it, so the speed
        // is compared before gravity or drag can touch it.
        eng::World::current().physics().step(0);  // the contact, as the frame's physics reports it
        EXPECT_EQ(p.speed, c.speed);
        EXPECT_EQ(p.moveX, c.moveX);
        // The next case uses the same spot, so the old bunny and bumper have to be gone first.
        eng::World::current().forEachObject([](eng::GameObject& o) { eng::destroyImmediate(o); });
    }
}

// The block is 16 px wide, so it has 60 px of travel, or about 120 frames at 30 px/s. Starting 54
// px from the right bumper, it turns after about 108 frames and then every 120, well over three
// times in 600 frames.
TEST_F(LevelFlowTest, MovingBlockShuttlesBetweenBumpersAndTurnsInTheFrameItTouches) {
    box(100, 100, 4, 16, "Bumper");
    box(180, 100, 4, 16, "Bumper");  // 76 px between them
    box(140, 90, 2, 2);              // in the path but not a bumper: ignored
    auto& b = solid<MovingBlock>(110, 100, 16, 16, "Solid", {30, 0});
    int turns = 0;
    float prev = 30;
    for (int i = 0; i < 600; ++i) {
        step();
        const eng::Rect r = b.gameObject().colliders().front()->bounds();
        EXPECT_GE(r.minX, 104);
        EXPECT_LE(r.maxX, 180);
        if (b.speed.x != prev) {
            ++turns;
            EXPECT_TRUE(r.minX == 104 || r.maxX == 180) << "turns only touching a bumper";
        }
        prev = b.speed.x;
    }
    EXPECT_GE(turns, 3);
}

// The block moves left one pixel a frame. It meets the left bunny after a gap of 5 px, has the
// rider on its top edge at y 32, and draws away from the right bunny, which must not move at all.
TEST_F(LevelFlowTest, MovingBlockCarriesPushesAndLeavesRidersBehindWalls) {
    floor();
    box(0, 16, 4, 64, "Bumper");
    auto& b = solid<MovingBlock>(200, 16, 32, 16, "Solid", {-60, 0});
    Player& left = player(185, 16);     // to its left: pushed
    Player& right = player(240, 16);    // to its right: left behind
    Actor& rider = actor<Actor>(210, 32, 8, 8, "Default", "rider");
    step();
    const float leftX = corner(left.gameObject()).x, rightX = corner(right.gameObject()).x, riderX = corner(rider.gameObject()).x;
    const float blockX = corner(b.gameObject()).x;
    step(30);
    const float moved = blockX - corner(b.gameObject()).x;
    EXPECT_GT(moved, 25);
    EXPECT_EQ(riderX - corner(rider.gameObject()).x, moved);
    // The bunny's own width of 10 px separates the two left edges when its right side touches the
    // block.
    EXPECT_EQ(corner(left.gameObject()).x, corner(b.gameObject()).x - 10);  // still touching its side
    EXPECT_LT(corner(left.gameObject()).x, leftX);
    EXPECT_EQ(corner(right.gameObject()).x, rightX);
    // A wall stops the pushed bunny; the block runs into it and crushes it.
    box(100, 16, 16, 64);
    // The bunny has roughly 43 px left to the wall at x 116, so 120 frames are ample.
    for (int i = 0; i < 120 && !left.playerDead; ++i) step();
    EXPECT_TRUE(left.playerDead);
}

TEST_F(LevelFlowTest, BlockComingDownOnABunnyCrushesIt) {
    floor();
    box(190, 100, 40, 4, "Bumper");
    // This bumper's top is at y 8, below the floor's surface, so the block does not turn before it
    // reaches the bunny's head at y 30.
    box(190, 4, 40, 4, "Bumper");
    Player& p = readyBunny(205);
    solid<MovingBlock>(195, 60, 30, 16, "Solid", {0, -60});
    for (int i = 0; i < 90 && !p.playerDead; ++i) step();
    EXPECT_TRUE(p.playerDead);
}

// The platform's top is 74 px below the upper bumper, about 111 frames at 40 px/s, so the run
// covers the ride up, the turn and a long way down.
TEST_F(LevelFlowTest, RidersFollowAMovingPlatformPixelForPixelBothWays) {
    box(100, 20, 40, 4, "Bumper");
    box(100, 140, 40, 4, "Bumper");
    auto& plat = solid<MovingPlatform>(100, 60, 40, 6, "OneWay", {0, 40});
    Player& p = player(110, 66);
    step(40);
    ASSERT_TRUE(p.onGround);
    bool wentDown = false;
    for (int i = 0; i < 400; ++i) {
        step();
        const eng::Rect r = plat.gameObject().colliders().front()->bounds();
        ASSERT_EQ(corner(p.gameObject()).y, r.maxY) << "frame " << i;
        // Remembers that the way down was really seen; otherwise the test could pass on the upward
        // ride alone.
        wentDown = wentDown || plat.speed.y < 0;
    }
    EXPECT_TRUE(wentDown);
}

TEST_F(LevelFlowTest, PlatformPopsToOneTwentyPercentWhenItTurnsAndSettlesInFiveFrames) {
    box(100, 60, 4, 10, "Bumper");
    auto& sprite = eng::GameObject::create("sprite");
    auto& plat = solid<MovingPlatform>(106, 60, 20, 6, "OneWay", {-60, 0});
    // The pop scales a separate object, so the platform's collider is not resized with it.
    plat.spriteHolder = &sprite.transform();
    int frame = 0;
    while (plat.speed.x < 0 && frame++ < 60) step();
    EXPECT_NEAR(sprite.transform().localScale().x, 1.16f, 1e-5);  // 1.2 less this frame's 0.04
    // Four more frames at 0.04 each take 1.16 back to exactly 1.
    step(4);
    EXPECT_FLOAT_EQ(sprite.transform().localScale().x, 1);
}

TEST_F(LevelFlowTest, FallingPlatformGivesWayOnlyUnderSomethingThatLandsOnIt) {
    box(-200, 0, 600, 16);
    auto& o = box(100, 60, 32, 8, "Solid", "falling");
    auto& fp = o.addComponent<FallingPlatform>();
    Player& p = player(110, 30);  // below: jumps up into it and bounces off its bottom
    step(40);
    p.playerStart = true;
    EXPECT_FALSE(fp.isTriggered);
    // Only touching its side does nothing either.
    p.transform().setPosition({95, 64, 0});
    // With its centre at x 95 the bunny's right edge is at 100, just touching the plank's left
    // side.
    step(2);
    EXPECT_FALSE(fp.isTriggered);
    // Landing on it does; half a second later it no longer carries the bunny.
    p.transform().setPosition({116, 90, 0});
    int triggeredAt = -1;
    for (int i = 0; i < 60 && triggeredAt < 0; ++i) {
        step();
        if (fp.isTriggered) triggeredAt = i;
    }
    ASSERT_GE(triggeredAt, 0);
    // The delay is 30 frames: after 29 the plank still carries the bunny, and three more take it
    // past the mark.
    step(29);
    EXPECT_TRUE(p.onGround);
    step(3);
    EXPECT_FALSE(fp.myCollider->enabled());
    step(60);
    EXPECT_EQ(corner(p.gameObject()).y, 16);
    fp.resetPlatform();
    EXPECT_TRUE(fp.myCollider->enabled());
    EXPECT_FALSE(fp.isTriggered);
}

TEST_F(LevelFlowTest, APlankPutBackBeforeItFellStaysUp) {
    auto& o = box(100, 60, 32, 8, "Solid", "falling");
    auto& fp = o.addComponent<FallingPlatform>();
    fp.startFalling();
    step(18);  // 0.3 s: still waiting to fall
    fp.resetPlatform();
    // The fall would have been due 12 frames into this wait, so a delay that was still running
    // would switch the collider off here.
    step(60);
    EXPECT_TRUE(fp.myCollider->enabled()) << "the fall that was on its way was called off";
}

TEST_F(LevelFlowTest, ABunnyThatReachedTheFlagCannotDieAnyMore) {
    floor();
    manager({55, 23});
    Player& p = readyBunny(300);
    p.playerVictory = true;
    p.die();
    // Long enough for a whole respawn of the usual length, so a death that only took effect later
    // would show as well.
    step(90);
    EXPECT_FALSE(p.playerDead);
    EXPECT_FALSE(eng::Log::contains("Player Dead"));
}

}  // namespace
