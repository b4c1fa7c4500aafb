// Pixel moves and collision probes of actors against boxes made in code.
#include "PlatformerFixture.h"
#include "platformer/Actor.h"
#include "platformer/Calc.h"
#include "platformer/PushBlock.h"

namespace {

using ActorTest = PlatformerFixture;

TEST(CalcTest, ApproachNeverOvershoots) {
    struct Case { float start, end, shift, want; };
    for (Case c : {Case{5, 3, 10, 3}, Case{3, 5, 1, 4}, Case{4, 4, 1, 4}, Case{-160, 0, 15, -145}, Case{0, -160, 15, -15}})
        EXPECT_FLOAT_EQ(Calc::approach(c.start, c.end, c.shift), c.want) << c.start << " -> " << c.end;
}

TEST_F(ActorTest, SubPixelCounterRoundsHalvesToEven) {
    struct Case { float request; int moved; float kept; };
    for (Case c : {Case{0.5f, 0, 0.5f}, Case{1.5f, 2, -0.5f}, Case{2.5f, 2, 0.5f}, Case{-0.5f, 0, -0.5f},
                   Case{-1.5f, -2, 0.5f}, Case{0.49f, 0, 0.49f}}) {
        auto& a = actor<Actor>(0, 100, 8, 8);
        float x0 = corner(a.gameObject()).x, y0 = corner(a.gameObject()).y;
        EXPECT_FALSE(a.moveH(c.request));
        EXPECT_FALSE(a.moveV(c.request));
        EXPECT_EQ(corner(a.gameObject()).x - x0, float(c.moved)) << c.request;
        EXPECT_EQ(corner(a.gameObject()).y - y0, float(c.moved)) << c.request;
        EXPECT_FLOAT_EQ(a.movementCounter.x, c.kept) << c.request;
        EXPECT_FLOAT_EQ(a.movementCounter.y, c.kept) << c.request;
        eng::destroyImmediate(a.gameObject());
    }
}

TEST_F(ActorTest, RestingOnAFloorAndAgainstAWallIsTouchingNotColliding) {
    box(0, 0, 64, 16);   // floor, top at 16
    box(40, 16, 16, 32); // wall, left side at 40
    auto& a = actor<Actor>(32, 16, 8, 12);  // right side at 40, bottom at 16
    EXPECT_TRUE(a.checkOnGround());
    EXPECT_FALSE(a.collisionSelf(a.solidLayer));
    EXPECT_FALSE(a.checkColAtPlace({0, 0}, a.solidLayer));
    EXPECT_TRUE(a.checkColAtPlace({1, 0}, a.solidLayer));
    EXPECT_TRUE(a.checkColInDir({1, 0}, a.solidLayer));
    EXPECT_FALSE(a.checkColInDir({-1, 0}, a.solidLayer));
    EXPECT_TRUE(a.checkColInDir({0, -1}, a.solidLayer));
    // x wins over y: (-1, -1) probes the empty left side only, not the floor.
    EXPECT_FALSE(a.checkColInDir({-1, -1}, a.solidLayer));
    EXPECT_TRUE(a.moveHExact(3));
    EXPECT_EQ(corner(a.gameObject()).x, 32);
    EXPECT_TRUE(a.moveVExact(-2));
    EXPECT_EQ(corner(a.gameObject()).y, 16);
}

TEST_F(ActorTest, ClimbsAOnePixelBumpButNotTwo) {
    box(0, 0, 200, 16);
    box(20, 16, 10, 1);  // one pixel high
    box(60, 16, 10, 2);  // two pixels high
    auto& a = actor<Actor>(0, 16, 8, 12);
    a.onGround = a.checkOnGround();
    EXPECT_FALSE(a.moveHExact(20));
    EXPECT_EQ(corner(a.gameObject()), (eng::Vec2{20, 17}));  // up on the bump without stopping
    EXPECT_FALSE(a.moveHExact(10));
    EXPECT_EQ(corner(a.gameObject()), (eng::Vec2{30, 16}));  // and down off its far side
    a.movementCounter.x = 0.4f;
    EXPECT_TRUE(a.moveHExact(30));
    EXPECT_EQ(corner(a.gameObject()), (eng::Vec2{52, 16}));
    EXPECT_EQ(a.movementCounter.x, 0);
}

TEST_F(ActorTest, FollowsAFloorDescendingInOnePixelSteps) {
    for (int i = 0; i < 6; ++i) box(float(i * 4), 0, 4, float(20 - i));  // tops 20, 19, ... 15
    auto& a = actor<Actor>(0, 20, 4, 8);
    for (int i = 0; i < 20; ++i) {
        a.moveHExact(1);
        EXPECT_TRUE(a.checkOnGround()) << "after " << i + 1 << " px";
    }
    EXPECT_EQ(corner(a.gameObject()), (eng::Vec2{20, 15}));
}

TEST_F(ActorTest, OneWayPlatformsCatchFromAboveOnly) {
    box(0, 40, 32, 4, "OneWay");  // top at 44
    auto& a = actor<Actor>(10, 30, 8, 8);  // below, top at 38
    // Up through the platform: nothing stops it, and while inside it does not stand on it.
    EXPECT_FALSE(a.moveVExact(9));
    EXPECT_FALSE(a.checkOnGround());
    EXPECT_FALSE(a.moveVExact(5));  // bottom at 44, just free
    EXPECT_TRUE(a.checkOnGround());
    EXPECT_FALSE(a.moveVExact(10));
    EXPECT_TRUE(a.moveVExact(-20));  // falls back and lands on the top
    EXPECT_EQ(corner(a.gameObject()).y, 44);
    // One-way platforms never block sideways.
    EXPECT_FALSE(a.moveVExact(0));
    a.transform().translate(0, -2);
    EXPECT_FALSE(a.moveHExact(30));
}

TEST_F(ActorTest, PushesABlockOnTheGroundOnePixelPerMove) {
    box(0, 0, 200, 16);
    auto& block = actor<PushBlock>(40, 16, 16, 16, "Solid", "block");
    auto& a = actor<Actor>(32, 16, 8, 12);
    a.canPushBlock = true;
    a.onGround = true;
    EXPECT_FALSE(a.moveHExact(5));  // one pixel with the block; the rest is dropped
    EXPECT_TRUE(a.pushing);
    EXPECT_EQ(corner(block.gameObject()).x, 41);
    EXPECT_EQ(corner(a.gameObject()).x, 33);
    // A wall behind the block stops both.
    box(57, 16, 10, 40);
    a.pushing = false;
    EXPECT_TRUE(a.moveHExact(1));
    EXPECT_FALSE(a.pushing);
    EXPECT_EQ(corner(block.gameObject()).x, 41);
    EXPECT_EQ(corner(a.gameObject()).x, 33);
}

TEST_F(ActorTest, InTheAirAPusherIsSimplyBlocked) {
    box(0, 0, 200, 16);
    auto& block = actor<PushBlock>(40, 16, 16, 16, "Solid", "block");
    auto& a = actor<Actor>(32, 20, 8, 8);
    a.canPushBlock = true;
    a.onGround = false;
    EXPECT_TRUE(a.moveHExact(1));
    EXPECT_FALSE(a.pushing);
    EXPECT_EQ(corner(block.gameObject()).x, 40);
}

TEST_F(ActorTest, PushedBlockFallsOffALedgeAtItsLimitAndLands) {
    box(0, 40, 56, 16);  // ledge, top at 56
    box(0, 0, 200, 8);   // floor far below, top at 8
    auto& block = actor<PushBlock>(40, 56, 16, 16, "Solid", "block");
    auto& a = actor<Actor>(32, 56, 8, 12);
    a.canPushBlock = true;
    a.onGround = true;
    for (int i = 0; i < 16; ++i) a.moveHExact(1);
    EXPECT_EQ(corner(block.gameObject()).x, 56);  // clear of the ledge
    float fastest = 0;
    for (int i = 0; i < 120; ++i) {
        step();
        fastest = std::min(fastest, block.speed.y);
    }
    EXPECT_FLOAT_EQ(fastest, -240);
    EXPECT_EQ(corner(block.gameObject()).y, 8);
    EXPECT_EQ(block.speed.y, 0);
}

}  // namespace
