// Portals, levers with their doors, plain doors, cages and tutorial signs.
#include "LevelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "level/devices/Door.h"
#include "level/devices/LeverController.h"
#include "camera/PixelCameraController.h"
#include "level/devices/PortalController.h"
#include "level/devices/TutorialSign.h"
#include "level/pickups/Cage.h"
#include "platformer/GameManager.h"

namespace {

// Exercises level devices by teleporting a still bunny in and out of their trigger boxes and
// stepping frames between placements. Each test builds its objects, runs a first step with the
// bunny outside where start-up has to finish, then places it inside and checks the device's
// fields, the bunny's speed or the time scale. Placing it far away for one step ends a contact, so
// the next placement counts as a new entry. Tests that loop over cases clear the level after each
// one, because the next case builds at the same coordinates.
class DevicesTest : public LevelFixture {
protected:
    // The sign of xScale picks the side a portal faces: after the first step a scale of 1 gives
    // direction -1, and a mirrored -1 gives direction 1.
    PortalController& portal(float left, float xScale) {
        auto& p = triggered<PortalController>(left, 0, 12, 28, "portal");
        p.transform().setLocalScale({xScale, 1, 1});
        return p;
    }
};

TEST_F(DevicesTest, APortalSendsTheBunnyToItsPairWithAKickAndThePairIgnoresItForASecond) {
    PortalController& a = portal(0, 1);
    PortalController& b = portal(200, -1);  // mirrored: lets the bunny out to the right
    a.secondPortal = &b.gameObject();
    b.secondPortal = &a.gameObject();
    a.secondPortalController = &b;
    b.secondPortalController = &a;
    Player& p = stillBunny(400, 0);
    // The directions are read after this frame; the bunny waits at x 400, clear of both triggers.
    step();
    EXPECT_EQ(a.direction, -1);
    EXPECT_EQ(b.direction, 1);
    p.speed = {90, 0};
    // A 10 x 14 bunny with its corner at (1, 2) lies wholly within the 12 x 28 entry portal.
    p.transform().setPosition(centre(1, 2, 10, 14));
    step();
    EXPECT_EQ(p.transform().position().xy(), b.transform().position().xy());
    EXPECT_EQ(p.moveX, 1);  // from the exit portal
    // The kick is added to the running speed sideways: 90 + (-1 x 50) = 40, with 50 upwards.
    EXPECT_EQ(p.speed, (eng::Vec2{90 - 50, 50}));  // the entry portal's direction
    EXPECT_TRUE(b.disabled);
    // With the frame above this makes 31 frames, about half a second. The bunny still overlaps the
    // exit, which would send it back if it were not disabled.
    step(30);
    EXPECT_EQ(p.transform().position().xy(), b.transform().position().xy());  // not sent back
    // 66 frames since the jump, just past one second at 60 frames a second.
    step(35);
    EXPECT_FALSE(b.disabled);
}

TEST_F(DevicesTest, ThePortalCutsTheViewThatFollowsTheBunnyToTheExitWithinItsBounds) {
    struct Case { bool follows; bool bounded; float expectX; };
    // The bunny is carried 199 px right; a view with bounds stops at its right edge (150).
    for (Case c : {Case{true, false, 199}, Case{true, true, 150}, Case{false, false, 0}}) {
        PortalController& a = portal(0, 1);
        PortalController& b = portal(200, -1);
        // One direction is linked, as the bunny makes a single trip in this test.
        a.secondPortal = &b.gameObject();
        a.secondPortalController = &b;
        Player& p = stillBunny(400, 0);
        auto& camera = eng::GameObject::create("camera");
        auto& view = camera.addComponent<PixelCameraController>();
        auto& elsewhere = eng::GameObject::create("something else");
        view.target = c.follows ? &p.transform() : &elsewhere.transform();
        view.enableBounds = c.bounded;
        // The limits other than maxX are far out of reach, so the right edge alone can clamp the
        // view.
        view.minX = -1000, view.maxX = 150, view.minY = -1000, view.maxY = 1000;
        step();
        // Resets the view after the start-up frame, so the x checked below is the distance the cut
        // moved it.
        view.jumpTo({0, 0});
        p.transform().setPosition(centre(1, 2, 10, 14));
        step();
        EXPECT_NEAR(view.restingPosition().x, c.expectX, 1.5f) << c.follows << c.bounded;
        clearLevel();
    }
}

// leverState true means pointing left. Such a lever turns for a bunny moving right (moveX 1), one
// pointing right turns for moveX -1, and a bunny standing still turns neither.
TEST_F(DevicesTest, ALeverTurnsOnlyAgainstItsDirectionAndEachTurnTogglesTheDoor) {
    struct Case { int moveX; bool pointsLeft; bool turns; };
    for (Case c : {Case{1, true, true}, Case{-1, false, true}, Case{-1, true, false}, Case{1, false, false}, Case{0, true, false}}) {
        auto& door = eng::GameObject::create("door");
        door.transform().setPosition({100, 16, 0});
        auto& art = eng::GameObject::create("door look");
        art.transform().setParent(&door.transform(), false);
        // The renderer sits on a child of the door; the lever has to find it there, which the
        // doorsRen check below confirms.
        auto& look = art.addComponent<eng::SpriteRenderer>();
        auto& solid = eng::GameObject::create("door solid");
        solid.transform().setParent(&door.transform(), false);
        auto& wall = solid.addComponent<eng::BoxCollider>(eng::Vec2{16, 32});
        auto& l = triggered<LeverController>(0, 0, 16, 16, "lever");
        l.doors = &door;
        l.leverState = c.pointsLeft;
        l.onCreate();  // the door was given after creation, as the map binder does before it
        Player& p = stillBunny(60, 0);
        step();
        // The door starts closed, so a wall found disabled later was opened by the turn.
        EXPECT_TRUE(wall.enabled());
        p.moveX = c.moveX;
        p.transform().setPosition(centre(3, 1, 10, 14));
        step();
        EXPECT_EQ(l.leverState, c.turns ? !c.pointsLeft : c.pointsLeft) << c.moveX << " " << c.pointsLeft;
        // One turn from closed opens the door, so doorsClosed and the wall's collider both end up
        // as the opposite of turns.
        EXPECT_EQ(l.doorsClosed, !c.turns);
        EXPECT_EQ(wall.enabled(), !c.turns);
        EXPECT_EQ(l.doorsRen, &look);
        if (c.turns) {
            // Back the other way: the door closes again.
            p.moveX = -c.moveX;
            // Leaves the trigger for a frame to make the next placement a fresh contact. The lever
            // now points the other way, so the reversed moveX is what turns it.
            p.transform().setPosition(centre(60, 0, 10, 14));
            step();
            p.transform().setPosition(centre(3, 1, 10, 14));
            step();
            EXPECT_TRUE(l.doorsClosed);
            EXPECT_TRUE(wall.enabled());
        }
        clearLevel();
    }
}

TEST_F(DevicesTest, ALeverThatStartsWithOpenDoorsShowsThemOpen) {
    auto& door = eng::GameObject::create("door");
    auto& solid = eng::GameObject::create("door solid");
    solid.transform().setParent(&door.transform(), false);
    auto& wall = solid.addComponent<eng::BoxCollider>(eng::Vec2{16, 32});
    // No trigger and no bunny here: start-up alone must carry doorsClosed over to the wall.
    auto& l = eng::GameObject::create("lever").addComponent<LeverController>();
    l.doors = &door;
    l.doorsClosed = false;
    step();
    EXPECT_FALSE(wall.enabled());
}

TEST_F(DevicesTest, ADoorReportsTheNextLevelOnce) {
    auto& gm = eng::GameObject::create("game manager").addComponent<GameManager>();
    (void)gm;
    auto& d = triggered<Door>(0, 0, 16, 32, "door");
    stillBunny(3, 2);
    // The bunny stands in the door for five frames, yet the log below may hold one line, not five.
    step(5);
    EXPECT_FALSE(d.pickable);
    int lines = 0;
    for (const auto& line : eng::Log::recent()) lines += line.find("Next Level") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(DevicesTest, ACageBreaksOnceUnderAFallingBunnyBouncesItAndStopsTheGameForOnePointTwoSeconds) {
    int chicks = 0;
    LevelContentHooks::AddChick = [&] { ++chicks; };
    auto& cage = triggered<Cage>(0, 0, 24, 24, "cage");
    Player& p = stillBunny(60, 0);
    // Walking in on the ground: nothing.
    p.speed = {90, 0};
    // The bunny overlaps the cage at floor level with no downward speed, so contact alone must not
    // break it.
    p.transform().setPosition(centre(10, 0, 10, 14));
    step(2);
    EXPECT_FALSE(cage.cageBroken);
    p.transform().setPosition(centre(60, 0, 10, 14));
    step();
    // Coming down on it.
    p.speed = {0, -60};
    // The bunny's bottom at y 20 is four pixels below the cage's top at 24, and its speed is
    // downward.
    p.transform().setPosition(centre(7, 20, 10, 14));
    step();
    EXPECT_TRUE(cage.cageBroken);
    EXPECT_EQ(chicks, 1);
    EXPECT_FLOAT_EQ(p.speed.y, p.jumpSpeed);
    // 0.2 s of real time, then 1.2 s frozen.
    int frozenFrames = 0, firstFrozen = -1;
    // 12 frames of delay plus 72 frozen make 84, so 120 leaves room to see the time scale return
    // to 1. Frames keep being counted while game time stands still.
    for (int f = 1; f <= 120; ++f) {
        step();
        if (eng::Time::timeScale() == 0) {
            ++frozenFrames;
            if (firstFrozen < 0) firstFrozen = f;
        }
    }
    EXPECT_NEAR(firstFrozen, 12, 1);
    EXPECT_NEAR(frozenFrames, 72, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    // Falling on it again frees nobody.
    p.transform().setPosition(centre(60, 0, 10, 14));
    step();
    p.speed = {0, -60};
    p.transform().setPosition(centre(7, 20, 10, 14));
    step(2);
    EXPECT_EQ(chicks, 1);
}

TEST_F(DevicesTest, ATutorialSignShowsItsWindowOnceAndNotToADeadBunny) {
    int shown = 0;
    LevelContentHooks::ShowTutorialWindow = [&](eng::GameObject&) { ++shown; };
    auto& window = eng::GameObject::create("window");
    auto& sign = triggered<TutorialSign>(0, 0, 16, 64, "sign");
    sign.windowToShow = &window;
    Player& p = stillBunny(60, 0);
    p.playerDead = true;
    step();
    // The dead bunny's visit must not use up the sign: showed stays 0, and the live bunny still
    // gets the window afterwards.
    p.transform().setPosition(centre(3, 0, 10, 14));
    step();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(sign.showed, 0);
    p.playerDead = false;
    // Takes the bunny out first, since it was already inside while dead.
    p.transform().setPosition(centre(60, 0, 10, 14));
    step();
    p.transform().setPosition(centre(3, 0, 10, 14));
    step();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sign.showed, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    // The pause is held in the window's name, so releasing it with the same key lets time run
    // again.
    eng::Time::hold(&window, false);  // the window's tap
    p.transform().setPosition(centre(60, 0, 10, 14));
    step();
    p.transform().setPosition(centre(3, 0, 10, 14));
    step();
    EXPECT_EQ(shown, 1);
    // A second showing would have stopped time again, so this backs up the counter.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
