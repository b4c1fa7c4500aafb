// Spikes, kill zones, fireballs and cannons, projectiles and breakable blocks.
#include <cmath>
#include <vector>

#include "LevelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelManager.h"
#include "level/devices/BreakableBlock.h"
#include "level/hazards/Cannon.h"
#include "level/hazards/FireWheel.h"
#include "level/hazards/Fireball.h"
#include "level/hazards/KillZone.h"
#include "level/hazards/Projectile.h"
#include "level/hazards/Spike.h"
#include "level/health/Health.h"

namespace {

class HazardsTest : public LevelFixture {};

TEST_F(HazardsTest, SpikesAndKillZonesKillOnlyTheCollidersTaggedPlayer) {
    struct Case { const char* tag; bool dies; };
    for (bool spike : {true, false}) {
        for (Case c : {Case{"Player", true}, Case{"PlayerColl", false}, Case{"Untagged", false}}) {
            if (spike) triggered<Spike>(0, 0, 16, 8);
            else triggered<KillZone>(0, 0, 16, 8);
            Player& p = stillBunny(3, 4, c.tag);
            step(2);
            EXPECT_EQ(p.playerDead, c.dies) << (spike ? "spike, " : "kill zone, ") << c.tag;
            clearLevel();
        }
    }
}

TEST_F(HazardsTest, SpikesSnapToWholePixelsAndTurnToTheirDirectionATenthOfASecondLater) {
    struct Case { float x; float snapped; Spike::Directions dir; float rotation; bool flipped; };
    for (Case c : {Case{2.5f, 2, Spike::Directions::Down, 0, true}, Case{3.5f, 4, Spike::Directions::Left, 90, false},
                   Case{-1.5f, -2, Spike::Directions::Right, 270, false}}) {
        auto& o = eng::GameObject::create("spike");
        o.transform().setPosition({c.x, 10.5f, 0});
        auto& r = o.addComponent<eng::SpriteRenderer>();
        auto& s = o.addComponent<Spike>();
        s.direction = c.dir;
        step();
        EXPECT_FLOAT_EQ(o.transform().position().x, c.snapped);
        EXPECT_FLOAT_EQ(o.transform().position().y, 10);  // 10.5 rounds to the even 10
        EXPECT_FLOAT_EQ(o.transform().position().z, 1);
        EXPECT_FALSE(s.isSetup);
        step(6);
        EXPECT_TRUE(s.isSetup);
        EXPECT_FLOAT_EQ(o.transform().localRotation(), c.rotation);
        EXPECT_EQ(r.flipY, c.flipped);
        eng::destroyImmediate(o);
    }
    // A direction outside the four leaves it unset; no renderer is reported.
    auto& o = eng::GameObject::create("bare spike");
    auto& s = o.addComponent<Spike>();
    EXPECT_TRUE(eng::Log::contains("There is no sprite renderer attached/Assigned to this spike"));
    s.setUp(Spike::Directions(7));
    EXPECT_FALSE(s.isSetup);
    s.setUp(Spike::Directions::Down);  // no renderer to flip, but oriented all the same
    EXPECT_TRUE(s.isSetup);
}

// A level manager whose pool holds `n` copies of a fireball template.
LevelManager& pool(int n, float speed) {
    auto& tpl = eng::GameObject::create("fireball", false);
    tpl.addComponent<eng::BoxCollider>(eng::Vec2{8, 8}).isTrigger = true;
    tpl.addComponent<Fireball>().speed = speed;
    auto& o = eng::GameObject::create("level manager", false);
    auto& m = o.addComponent<LevelManager>();
    m.fireball = &tpl;
    m.numberOfFireballsToSpawn = n;
    o.setActive(true);
    return m;
}

int activeCount(const LevelManager& m) {
    int n = 0;
    for (auto* f : m.fireballs) n += f->activeInHierarchy() ? 1 : 0;
    return n;
}

TEST_F(HazardsTest, CannonFiresAfterTwoPointThreeTwoSecondsThenEveryTwoPointOneSixUntilThePoolRunsDry) {
    LevelManager& m = pool(3, 60);
    auto& c = eng::GameObject::create("cannon").addComponent<Cannon>();
    c.coolDown = 2;
    c.direction = 1;
    std::vector<float> shots;
    const float start = eng::Time::time();
    int before = 0;
    for (int f = 0; f < 60 * 12; ++f) {
        step();
        const int now = activeCount(m);
        if (now > before) shots.push_back(eng::Time::time());
        before = now;
    }
    ASSERT_EQ(shots.size(), 3u);  // the three fireballs never meet the floor, so the pool is spent
    const float frame = 1.0f / 60;
    EXPECT_NEAR(shots[0] - start - frame, 2.32f, 1.5f * frame);  // from its first frame: 0.16 + cool-down + 0.16
    EXPECT_NEAR(shots[1] - shots[0], 2.16f, 1.5f * frame);
    EXPECT_NEAR(shots[2] - shots[1], 2.16f, 1.5f * frame);
    // Fired from the muzzle to the right.
    auto* first = m.fireballs[0];
    EXPECT_FLOAT_EQ(first->getComponent<Fireball>()->direction.x, 1);
}

TEST_F(HazardsTest, AFireballIsRetiredSixTenthsAfterTouchingTheFloorAndTheCannonReusesIt) {
    LevelManager& m = pool(1, 60);
    auto& cannon = eng::GameObject::create("cannon");
    cannon.transform().setPosition({0, 0, 0});
    auto& c = cannon.addComponent<Cannon>();
    c.coolDown = 2;
    c.direction = -1;  // fires to the left, from x - 6
    box(-8, -20, 4, 60, "Default", "Floor");  // under the muzzle: touched inside the grace
    box(-60, -20, 10, 60, "Default", "Floor");  // further left: this one retires it
    eng::GameObject* ball = m.fireballs[0];
    ASSERT_GT(stepUntil([&] { return ball->activeInHierarchy(); }), 0);
    const float fired = eng::Time::time();
    EXPECT_FLOAT_EQ(ball->transform().position().x, -6);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 11);
    // Its left side reaches the far floor (x -50) about 0.73 s later.
    ASSERT_GT(stepUntil([&] { return ball->transform().position().x - 4 < -50; }), 0);
    const float touched = eng::Time::time();
    EXPECT_GT(touched - fired, 0.2f);
    stepUntil([&] { return !ball->activeInHierarchy(); });
    EXPECT_NEAR(eng::Time::time() - touched, 0.6f, 2.5f / 60);
    // The next shot takes the same fireball again, from the muzzle.
    ASSERT_GT(stepUntil([&] { return ball->activeInHierarchy(); }), 0);
    EXPECT_NEAR(eng::Time::time() - fired, 2.16f, 1.5f / 60);
    EXPECT_FLOAT_EQ(ball->transform().position().x, -6);
    step(30);  // inside the near floor again, within its new grace: still flying
    EXPECT_TRUE(ball->activeInHierarchy());
}

TEST_F(HazardsTest, AFireballKillsALiveBunnyButLeavesADeadOneAlone) {
    auto& f = triggered<Fireball>(0, 0, 8, 8);
    f.speed = 0;
    Player& p = stillBunny(-2, -2);
    p.playerDead = true;
    const int deathsBefore = p.deaths();
    step(3);
    EXPECT_EQ(p.deaths(), deathsBefore);
    clearLevel();
    triggered<Fireball>(0, 0, 8, 8).speed = 0;
    Player& q = stillBunny(-2, -2);
    step(2);
    EXPECT_TRUE(q.playerDead);
}

TEST_F(HazardsTest, AFireWheelCarriesItsFireballsRoundItsHubWithoutTurningThem) {
    auto& hub = eng::GameObject::create("wheel");
    hub.transform().setPosition({100, 100, 0});
    auto& w = hub.addComponent<FireWheel>();
    w.rotationSpeed = 90;
    w.rotationDir = -1;  // clockwise
    auto& ball = eng::GameObject::create("ball");
    ball.transform().setPosition({100, 132, 0});
    ball.transform().setRotation(30);
    w.fireballs.push_back(&ball);
    step(60);  // a quarter turn: from above the hub to its right
    EXPECT_NEAR(ball.transform().position().x, 132, 0.05f);
    EXPECT_NEAR(ball.transform().position().y, 100, 0.05f);
    EXPECT_FLOAT_EQ(ball.transform().rotation(), 30);
}

// A projectile on a 4 x 4 trigger, its bottom-left corner at (x, 0).
Projectile& shot(float x, eng::Vec2 speed) {
    auto& o = eng::GameObject::create("shot");
    o.transform().setPosition({x + 2, 2, 0});
    o.addComponent<eng::BoxCollider>(eng::Vec2{4, 4}).isTrigger = true;
    auto& p = o.addComponent<Projectile>();
    p.speed = speed;
    p.solidLayer = eng::Layers::mask({"Solid"});
    return p;
}

TEST_F(HazardsTest, ProjectilesMoveInWholePixelsWithTheFractionKept) {
    struct Case { float speed; std::vector<float> moves; };
    for (const Case& c : {Case{0.5f, {0, 1, 0, 1, 0, 1}}, Case{0.4f, {0, 1, 0, 1, 0}}, Case{-1.5f, {-2, -1, -2, -1}}}) {
        Projectile& p = shot(0.4f, {c.speed, 0});  // starts off the grid: snapped to x 2
        float last = 2;
        for (size_t i = 0; i < c.moves.size(); ++i) {
            step();
            const float x = p.transform().position().x;
            EXPECT_FLOAT_EQ(x - last, c.moves[i]) << "speed " << c.speed << ", frame " << i;
            EXPECT_FLOAT_EQ(x, std::round(x));
            last = x;
        }
        eng::destroyImmediate(p.gameObject());
    }
}

Health& target(float left, float w, const char* name) {
    auto& o = eng::GameObject::create(name);
    o.transform().setPosition(LevelFixture::centre(left, -4, w, 12));
    o.addComponent<eng::BoxCollider>(eng::Vec2{w, 12});
    auto& h = o.addComponent<Health>();
    h.maxHealth = 3;
    return h;
}

TEST_F(HazardsTest, AProjectileTriesEachHealthOnceSparesItsOwnerAndStopsAtTheFirstHitThatLands) {
    Health& owner = target(-4, 12, "owner");
    // Invincible while the shot crosses its first box, open again by its second box.
    auto& shield = target(20, 6, "shielded");
    shield.gameObject().addComponent<eng::BoxCollider>(eng::Vec2{6, 12}, eng::Vec2{12, 0});
    shield.invincible = true;
    shield.invincibleTimer = 0.2f;
    Health& second = target(60, 8, "second");
    Health& third = target(80, 8, "third");
    Projectile& p = shot(0, {2, 0});
    p.owner = &owner;
    eng::GameObject* o = &p.gameObject();
    for (int f = 0; f < 60 && !o->destroyed(); ++f) step();
    EXPECT_TRUE(o->destroyed());
    EXPECT_EQ(owner.health, 3);
    EXPECT_EQ(shield.health, 3);  // refused once, never tried again
    EXPECT_EQ(second.health, 2);
    EXPECT_EQ(third.health, 3);   // the shot ended at the second
}

TEST_F(HazardsTest, TheSolidLayerStopsAProjectile) {
    box(20, -10, 4, 30);
    Health& behind = target(30, 8, "behind");
    Projectile& p = shot(0, {2, 0});
    eng::GameObject* o = &p.gameObject();
    step(40);
    EXPECT_TRUE(o->destroyed());
    EXPECT_EQ(behind.health, 3);
}

TEST_F(HazardsTest, ABreakableBlockBreaksOnlyWhenTheBunnyTouchesItsUnderside) {
    struct Case { const char* where; float left, bottom; const char* tag; bool breaks; };
    for (Case c : {Case{"below, another tag", 3, 18, "Untagged", false}, Case{"below", 3, 18, "Player", true}, Case{"on top", 3, 48, "Player", false},
                   Case{"beside", -10, 33, "Player", false}, Case{"below, helper collider", 3, 18, "PlayerColl", true},
                   }) {
        auto& block = eng::GameObject::create("block");
        block.transform().setPosition({8, 40, 0});
        auto& solid = eng::GameObject::create("solid");
        solid.transform().setParent(&block.transform(), false);
        solid.setLayer(eng::Layers::nameToLayer("Solid"));
        auto& body = solid.addComponent<eng::BoxCollider>(eng::Vec2{16, 16});
        body.isStatic = true;
        // A trigger one pixel larger all round, so every case makes contact.
        block.addComponent<eng::BoxCollider>(eng::Vec2{18, 18}).isTrigger = true;
        auto& b = block.addComponent<BreakableBlock>();
        b.myCollider = &body;
        b.playerLayer = mask("Player");
        // A "PlayerColl" collider counts when its object (or a child) carries the bunny.
        stillBunny(c.left, c.bottom, c.tag);
        step(2);
        EXPECT_EQ(block.destroyed(), c.breaks) << c.where;
        clearLevel();
    }
}

}  // namespace
