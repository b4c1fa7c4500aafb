// The bunny's running, jumping, wall and ladder moves on small levels made in code.
#include <cmath>

#include "PlatformerFixture.h"
#include "platformer/Player.h"

struct PlayerTestAccess {
    static bool doubleJumped(const Player& p) { return p.doubleJumped; }
    static float wallSlideTimer(const Player& p) { return p.m_wallSlideTimer; }
    static bool sticking(const Player& p) { return p.m_sticking; }
    static float varJumpTimer(const Player& p) { return p.m_varJumpTimer; }
    static void spendDoubleJump(Player& p) { p.doubleJumped = true; }
};

namespace {

class PlayerMovementTest : public PlatformerFixture {
protected:
    // Floor across the level, top at y 16.
    void floor() { box(-200, 0, 1200, 16); }
    // "Jump" alone, so that a press in the air cannot double-jump.
    void press() {
        m_input.jump = true;
        step();
        m_input.jump = false;
    }
    // Lets the first-frame ladder check fall back to Normal and the fall limit build up.
    Player& standingBunny(float left = 100) {
        Player& p = player(left, 16);
        step(40);
        p.playerStart = true;
        return p;
    }
};

TEST_F(PlayerMovementTest, RunsAtNinetyJumpsAtOneThirtyFiveAndFallsAtMostOneSixty) {
    floor();
    Player& p = standingBunny();
    EXPECT_EQ(p.fsm.state(), Player::States::Normal);
    p.startPlayerRun(1);
    step(30);
    EXPECT_FLOAT_EQ(p.speed.x, 90);
    tap();
    EXPECT_FLOAT_EQ(p.speed.y, 135);
    EXPECT_FLOAT_EQ(p.speed.x, 130);  // the jump's horizontal boost, taken back in the air
    step(60);
    EXPECT_TRUE(p.onGround);
    EXPECT_FLOAT_EQ(p.speed.x, 90);
    p.transform().setPosition({p.transform().position().x, 900, 0});
    for (int i = 0; i < 120; ++i) step();
    EXPECT_FLOAT_EQ(p.speed.y, -160);
}

TEST_F(PlayerMovementTest, JumpBufferCarriesAPressUpToATenthOfASecondBeforeLanding) {
    // A "Jump" press alone, or a tap of both buttons with the double jump already spent:
    // either way the landing jump is one jump, and the frame after it the bunny falls back.
    struct Case { int framesBeforeLanding; bool tapBoth; bool jumps; };
    for (Case c : {Case{5, false, true}, Case{8, false, false}, Case{5, true, true}, Case{1, true, true}}) {
        floor();
        Player& p = standingBunny();
        p.transform().setPosition({105, 16 + 7 + 80, 0});  // 80 px up; the fall takes 40 frames
        int landing = 0;
        for (int f = 0; f < 200 && !landing; ++f) {
            step();
            if (p.onGround) landing = f;
        }
        ASSERT_GT(landing, 0);
        // Again from the same height, pressing the given number of frames before that landing.
        p.transform().setPosition({105, 16 + 7 + 80, 0});
        p.speed = {0, 0};
        step();  // leaves the ground
        if (c.tapBoth) PlayerTestAccess::spendDoubleJump(p);
        int jumpedAt = 0;
        float speedAfter = 0;
        for (int f = 1; f <= landing + 10; ++f) {
            if (f == landing - c.framesBeforeLanding) c.tapBoth ? tap() : press();
            else step();
            if (jumpedAt && f == jumpedAt + 1) speedAfter = p.speed.y;
            if (!jumpedAt && p.speed.y > 0) jumpedAt = f;
        }
        EXPECT_EQ(jumpedAt > 0, c.jumps) << c.framesBeforeLanding << " frames early";
        if (c.jumps) {
            EXPECT_FLOAT_EQ(speedAfter, 135 - 900.0f / 60) << "the press was spent again on the frame after the jump";
            EXPECT_FALSE(PlayerTestAccess::doubleJumped(p)) << "the landing jump keeps the double jump for later";
        }
        eng::World::current().forEachObject([](eng::GameObject& o) { eng::destroyImmediate(o); });
        step();
    }
}

TEST_F(PlayerMovementTest, CoyoteTimeMakesALateTapAGroundJump) {
    struct Case { int framesAfterLeaving; bool groundJump; };
    for (Case c : {Case{5, true}, Case{8, false}}) {
        box(-200, 0, 310, 16);  // ledge ends at x 110
        Player& p = standingBunny(90);
        p.startPlayerRun(1);
        int left = 0;
        for (int f = 0; f < 120 && !left; ++f) {
            step();
            if (!p.onGround) left = f;
        }
        ASSERT_GT(left, 0);
        step(c.framesAfterLeaving - 1);
        tap();
        EXPECT_FLOAT_EQ(p.speed.y, 135);
        const float speedX = p.speed.x;
        // A ground jump leaves the double jump for later; a late tap spends it. The
        // frame after, the same tap does nothing more: the bunny falls back and keeps its pace.
        step();
        EXPECT_EQ(PlayerTestAccess::doubleJumped(p), !c.groundJump) << c.framesAfterLeaving;
        EXPECT_FLOAT_EQ(p.speed.y, 135 - 900.0f / 60) << c.framesAfterLeaving;
        EXPECT_LE(p.speed.x, speedX) << c.framesAfterLeaving;
        eng::World::current().forEachObject([](eng::GameObject& o) { eng::destroyImmediate(o); });
        step();
    }
}

TEST_F(PlayerMovementTest, AStompBounceDoesNotSpendTheTapJustBeforeIt) {
    Player& p = player(100, 1000);
    step(40);
    p.playerStart = true;
    p.startPlayerRun(1);
    step(10);
    PlayerTestAccess::spendDoubleJump(p);
    tap();  // a little early: nothing to jump from yet
    step(2);
    p.enemyJump();  // lands on a worm
    EXPECT_FALSE(PlayerTestAccess::doubleJumped(p));
    step();
    EXPECT_FLOAT_EQ(p.speed.y, 135 - 900.0f / 60);
    step(10);
    EXPECT_FALSE(PlayerTestAccess::doubleJumped(p)) << "the bounce gives the double jump back, for a later tap";
}

TEST_F(PlayerMovementTest, HoldingJumpKeepsTheJumpSpeedForTheVariableJumpTime) {
    floor();
    Player& p = standingBunny();
    p.variableJumpTime = 0.2f;
    m_input.jump = m_input.doubleJump = true;
    step();
    m_input.doubleJump = false;
    step(10);
    EXPECT_FLOAT_EQ(p.speed.y, 135);  // held: still rising at full speed
    m_input.jump = false;
    step();
    EXPECT_LT(p.speed.y, 135);
    m_input.jump = true;  // pressing again does not bring the boost back
    step(2);
    EXPECT_LT(p.speed.y, 135 - 2 * 15);
    m_input.jump = false;
    step(60);
    // A tap without holding reaches only about ten pixels.
    Player& q = p;
    const float ground = q.transform().position().y;
    tap();
    float top = ground;
    for (int i = 0; i < 40; ++i) {
        step();
        top = std::max(top, q.transform().position().y);
    }
    EXPECT_NEAR(top - ground, 10, 2);
}

TEST_F(PlayerMovementTest, RunningIntoAWallOnTheGroundTurnsAround) {
    floor();
    box(200, 16, 16, 64);
    Player& p = standingBunny(150);
    p.startPlayerRun(1);
    int turnedAt = -1;
    for (int f = 0; f < 120 && turnedAt < 0; ++f) {
        step();
        if (p.speed.x < 0) turnedAt = f;
    }
    ASSERT_GE(turnedAt, 0);
    EXPECT_FLOAT_EQ(p.speed.x, -130);
    step();
    EXPECT_EQ(p.moveX, -1);
    EXPECT_NEAR(p.speed.x, -130 + 400.0f / 60, 0.01);  // slows at 400 px/s^2
    step(12);
    EXPECT_FLOAT_EQ(p.speed.x, -90);
    EXPECT_EQ(p.facing, Facings::Left);
}

TEST_F(PlayerMovementTest, WallSlideLimitGrowsFromTwentyToOneSixtyOverOnePointTwoSeconds) {
    box(200, -2000, 16, 4000);  // a tall wall to the right
    box(100, 984, 90, 16);      // a ledge that ends 10 px short of it, top at 1000
    Player& p = player(170, 1000);
    step(40);
    p.startPlayerRun(1);
    int frames = 0;
    while (p.wallSlideDir == 0 && frames++ < 60) step();
    ASSERT_EQ(p.wallSlideDir, 1);
    step();
    EXPECT_NEAR(p.speed.y, -20, 2);  // the slide starts slow
    for (int i = 0; i < 90; ++i) {
        step();
        const float limit = -160 + 140 * PlayerTestAccess::wallSlideTimer(p) / 1.2f;
        ASSERT_NEAR(p.speed.y, limit, 0.01) << "frame " << i << " of the slide";
    }
    EXPECT_FLOAT_EQ(p.speed.y, -160);
    EXPECT_FLOAT_EQ(PlayerTestAccess::wallSlideTimer(p), 0);
    box(100, 0, 300, 16);  // a floor gives the slide time back
    p.transform().setPosition({195, 23, 0});
    step(3);
    EXPECT_FLOAT_EQ(PlayerTestAccess::wallSlideTimer(p), 1.2f);
}

TEST_F(PlayerMovementTest, WallJumpGoesAwayFromTheWallAndTurnsTheRun) {
    box(90, -2000, 10, 4000);   // wall on the left, right side at x 100
    box(200, -2000, 10, 4000);  // and one on the right, 90 px away
    Player& p = player(101, 1000);  // 1 px from the left wall, inside the reach
    step(40);
    p.playerStart = true;
    p.startPlayerRun(-1);
    step();
    tap();
    EXPECT_FLOAT_EQ(p.speed.x, 130);
    EXPECT_FLOAT_EQ(p.speed.y, 135);
    step(12);
    EXPECT_EQ(p.moveX, 1);
    // With walls on both sides within reach the jump goes right (off the left wall).
    eng::World::current().forEachObject([](eng::GameObject& o) { eng::destroyImmediate(o); });
    step();
    box(90, -2000, 10, 4000);
    box(113, -2000, 10, 4000);  // 2 px beyond the bunny's right side
    Player& q = player(101, 1000);
    step(40);
    q.playerStart = true;
    tap();
    EXPECT_FLOAT_EQ(q.speed.x, 130);
}

TEST_F(PlayerMovementTest, TouchingAWallGivesTheDoubleJumpBack) {
    floor();
    box(300, 16, 16, 400);
    Player& p = standingBunny(200);
    tap();  // ground jump
    step(5);
    tap();  // double jump
    ASSERT_TRUE(PlayerTestAccess::doubleJumped(p));
    p.transform().setPosition({295, p.transform().position().y, 0});  // against the wall
    step();
    EXPECT_FALSE(PlayerTestAccess::doubleJumped(p));
}

// One double jump between leaving the ground and landing; a landing gives it back.
TEST_F(PlayerMovementTest, OneDoubleJumpPerAirTime) {
    floor();
    Player& p = standingBunny(200);
    for (int airTime = 0; airTime < 2; ++airTime) {
        tap();  // ground jump
        step(5);
        tap();  // double jump
        ASSERT_TRUE(PlayerTestAccess::doubleJumped(p)) << airTime;
        EXPECT_FLOAT_EQ(p.speed.y, 135) << airTime;
        step(10);
        const float rising = p.speed.y;
        tap();  // a third tap in the same air time does nothing
        EXPECT_LT(p.speed.y, rising) << airTime;
        int frames = 0;
        while (!p.onGround && frames++ < 240) step();
        ASSERT_TRUE(p.onGround) << airTime;
        step(2);
    }
}

// While sliding down a wall a tap of the double-jump button alone is not a
// double jump (the jump button there is a wall jump).
TEST_F(PlayerMovementTest, NoDoubleJumpWhileWallSliding) {
    box(200, -2000, 16, 4000);  // a tall wall to the right
    box(100, 984, 90, 16);      // a ledge that ends 10 px short of it, top at 1000
    Player& p = player(170, 1000);
    step(40);
    p.playerStart = true;
    p.startPlayerRun(1);
    int frames = 0;
    while (p.wallSlideDir == 0 && frames++ < 60) step();
    ASSERT_EQ(p.wallSlideDir, 1);
    step(3);
    m_input.doubleJump = true;
    step();
    m_input.doubleJump = false;
    EXPECT_FALSE(PlayerTestAccess::doubleJumped(p));
    EXPECT_LT(p.speed.y, 0);  // still sliding down
    step(6);                  // nor once the press is buffered
    EXPECT_FALSE(PlayerTestAccess::doubleJumped(p));
    EXPECT_EQ(p.wallSlideDir, 1);
}

TEST_F(PlayerMovementTest, MovingAwayFromAWallInTheAirClingsForAnEighthOfASecond) {
    box(90, -2000, 10, 4000);
    Player& p = player(102, 1000);  // clear of the wall while falling, so it may cling
    step(40);
    p.transform().translate(-2, 0);  // now against it
    p.startPlayerRun(1);
    step();
    EXPECT_TRUE(PlayerTestAccess::sticking(p));
    step(6);
    EXPECT_EQ(p.speed.x, 0);
    EXPECT_EQ(p.transform().position().x, 105);
    step(2);
    EXPECT_FALSE(PlayerTestAccess::sticking(p));
    step(2);
    EXPECT_GT(p.speed.x, 0);
}

TEST_F(PlayerMovementTest, OneWayPlatformsLandJumpThroughAndDropThrough) {
    floor();
    box(80, 40, 60, 4, "OneWay");  // top at 44
    Player& p = standingBunny();
    // Jump up through it (a full jump with the boost held) and land on top.
    p.variableJumpTime = 0.25f;
    m_input.jump = true;
    step(30);
    m_input.jump = false;
    step(60);
    ASSERT_TRUE(p.onGround);
    EXPECT_EQ(corner(p.gameObject()).y, 44);
    // Standing still, down plus a tap drops through without jumping.
    m_input.vertical = -1;
    step(2);
    EXPECT_EQ(p.fsm.state(), Player::States::Ducking);
    tap();
    EXPECT_EQ(p.fsm.state(), Player::States::Normal);
    EXPECT_LE(p.speed.y, 0);
    m_input.vertical = 0;
    step(60);
    EXPECT_EQ(corner(p.gameObject()).y, 16);
}

TEST_F(PlayerMovementTest, HoldingDownWhileRunningDoesNotDuck) {
    floor();
    Player& p = standingBunny();
    p.startPlayerRun(1);
    m_input.vertical = -1;
    step(10);
    EXPECT_EQ(p.fsm.state(), Player::States::Normal);
    p.startPlayerRun(0);
    step(20);
    EXPECT_EQ(p.fsm.state(), Player::States::Ducking);
    EXPECT_FALSE(p.myNormalCollider->enabled());
    EXPECT_EQ(p.collider(), p.myDuckingCollider);
    m_input.vertical = 0;
    step();
    EXPECT_EQ(p.collider(), p.myNormalCollider);
}

TEST_F(PlayerMovementTest, LaddersClimbHopOffTheTopAndLetGoAtTheBottom) {
    floor();
    box(96, 16, 16, 48, "Ladder");  // x 96..112, y 16..64; its middle column is x 103..105
    Player& p = standingBunny(98);
    m_input.vertical = 1;
    step();
    ASSERT_EQ(p.fsm.state(), Player::States::LadderClimb);
    EXPECT_EQ(p.transform().position().x, 103);
    step(5);
    EXPECT_FLOAT_EQ(p.speed.y, 60);
    bool hopped = false;
    for (int i = 0; i < 120 && !hopped; ++i) {
        step();
        hopped = p.fsm.state() == Player::States::Normal && p.speed.y > 60;
    }
    EXPECT_TRUE(hopped) << "climbing past the top end jumps off";
    EXPECT_GE(corner(p.gameObject()).y, 16 + 48 - 8 - 7 - 2);
    // Back down: grab it again on the way and climb down to the floor.
    m_input.vertical = 0;
    step(60);
    m_input.vertical = 1;
    p.transform().setPosition({103, 40, 0});
    p.speed = {0, 0};
    step();
    m_input.vertical = 0;
    step();
    m_input.vertical = -1;
    step();
    ASSERT_EQ(p.fsm.state(), Player::States::LadderClimb);
    for (int i = 0; i < 60 && p.fsm.state() == Player::States::LadderClimb; ++i) step();
    EXPECT_EQ(p.fsm.state() == Player::States::LadderClimb, false);
    step(10);
    EXPECT_TRUE(p.onGround);
}

}  // namespace
