// Health, the stomp-or-kill rule, worms, wall crawlers, potions and hit boxes.
#include <set>
#include <vector>

#include "LevelFixture.h"
#include "engine/PolygonCollider.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "level/enemies/HitBoxManager.h"
#include "level/enemies/WallCrawlerEnemy.h"
#include "level/enemies/WormEnemy.h"
#include "level/health/Health.h"
#include "level/health/HealthBar.h"
#include "level/health/HealthPotion.h"
#include "level/health/HealthSliderController.h"

namespace {

// Checks health and the things that change it, mostly by stepping frames and reading fields after
// a contact. The helpers build enemies from a solid body, a wider trigger and a Health, and the
// tests then adjust speed, damage or flags before the first step. Stomp tests drop a bunny at -100
// and read an upward speed above 100 as the bounce. Health is filled from maxHealth when the first
// frame runs, so tests step once before dealing damage, and clearing the level ends the use of
// every reference taken before it.
class EnemiesTest : public LevelFixture {
protected:
    // maxHealth is set after the component is added; the current health follows in the first step,
    // which callers must run before they deal damage or heal.
    Health& health(int maxHealth) {
        auto& h = eng::GameObject::create("health").addComponent<Health>();
        h.maxHealth = maxHealth;
        return h;
    }
    // A worm with a 14 x 8 body and the enemy trigger (two pixels wider each side, flush on top).
    WormEnemy& worm(float left, float bottom, int maxHealth = 1) {
        auto& o = eng::GameObject::create("worm");
        o.setLayer(eng::Layers::nameToLayer("Enemy"));
        o.transform().setPosition(centre(left, bottom, 14, 8));
        o.addComponent<eng::BoxCollider>(eng::Vec2{14, 8});
        // Both boxes share one centre and height, so the extra width reaches out at the sides: 18
        // - 14 = 4, two pixels each. The trigger meets a bunny beside the worm before the body
        // does.
        o.addComponent<eng::BoxCollider>(eng::Vec2{18, 8}).isTrigger = true;
        o.addComponent<Health>().maxHealth = maxHealth;
        auto& w = o.addComponent<WormEnemy>();
        w.solidLayer = mask("Solid");
        w.onewayLayer = mask("OneWay");
        w.playerLayer = mask("Player");
        return w;
    }
    // Built like the worm, with an 8 x 8 body and a trigger two pixels wider on each side, but
    // with no one-way mask to set.
    WallCrawlerEnemy& crawler(float left, float bottom) {
        auto& o = eng::GameObject::create("crawler");
        o.setLayer(eng::Layers::nameToLayer("Enemy"));
        o.transform().setPosition(centre(left, bottom, 8, 8));
        o.addComponent<eng::BoxCollider>(eng::Vec2{8, 8});
        o.addComponent<eng::BoxCollider>(eng::Vec2{12, 8}).isTrigger = true;
        o.addComponent<Health>().maxHealth = 1;
        auto& c = o.addComponent<WallCrawlerEnemy>();
        c.solidLayer = mask("Solid");
        c.playerLayer = mask("Player");
        return c;
    }
};

TEST_F(EnemiesTest, DamageHealingDeathAndTheDeathEventASecondLater) {
    Health& h = health(3);
    int damaged = 0, healed = 0, deaths = 0;
    h.onTakeDamageEvent.add([&] { ++damaged; });
    h.onTakeHealEvent.add([&] { ++healed; });
    h.onDeathEvent.add([&] { ++deaths; });
    step();
    EXPECT_EQ(h.health, 3);
    EXPECT_FALSE(h.takeHeal(1));  // already full
    EXPECT_TRUE(h.takeDamage(1));
    // Healing stops at the maximum: 2 + 5 gives 3.
    EXPECT_TRUE(h.takeHeal(5));
    EXPECT_EQ(h.health, 3);
    // Damage beyond what is left stops at zero rather than going negative.
    EXPECT_TRUE(h.takeDamage(5));
    EXPECT_EQ(h.health, 0);
    EXPECT_TRUE(h.dead);
    EXPECT_FALSE(h.takeDamage(1));
    EXPECT_FALSE(h.takeHeal(1));
    // Refused calls raise no event: two hits landed and one heal did, though three of each were
    // tried.
    EXPECT_EQ(damaged, 2);
    EXPECT_EQ(healed, 1);
    // 57 frames are 0.95 s, still too early; the four after them bring it to 61, just past one
    // second.
    step(57);
    EXPECT_EQ(deaths, 0);
    step(4);
    EXPECT_EQ(deaths, 1);
}

TEST_F(EnemiesTest, InvincibilityAfterAHitRefusesHitsForHalfASecond) {
    Health& h = health(5);
    h.becomeInvincibleOnHit = true;
    step();
    EXPECT_TRUE(h.takeDamage(1));
    // 20 frames are a third of a second, inside the half second.
    step(20);
    EXPECT_FALSE(h.takeDamage(1));
    // 32 frames since the first hit, about 0.53 s. The refused hit at frame 20 must not have
    // started the wait afresh.
    step(12);
    EXPECT_TRUE(h.takeDamage(1));
    EXPECT_EQ(h.health, 3);
}

TEST_F(EnemiesTest, ARevivedHealthIsFullAndItsOldDeathEventNeverComes) {
    Health& h = health(2);
    int deaths = 0;
    h.onDeathEvent.add([&] { ++deaths; });
    step();
    h.takeDamage(2);
    step(10);
    // Revived ten frames after death, while the death event is still pending.
    h.revive();
    EXPECT_FALSE(h.dead);
    EXPECT_EQ(h.health, 2);
    // 100 frames since the death, well past the second after which the event would have come.
    step(90);
    EXPECT_EQ(deaths, 0);
}

TEST_F(EnemiesTest, ABunnyComingDownOnAWormStompsItAndBouncesFromBelowOrTheSideItDies) {
    struct Case { const char* how; float left, bottom; eng::Vec2 speed; bool stomps; };
    for (Case c : {Case{"falling on top", 42, 20, {0, -100}, true}, Case{"rising from below", 42, 2, {0, 150}, false},
                   Case{"walking into its side", 20, 10, {90, 0}, false}}) {
        box(-100, -6, 300, 16);  // floor, top at y 10
        WormEnemy& w = worm(40, 10);
        // With no run speed the worm stays put, so the bunny's path alone decides the contact.
        w.maxRun = 0;
        if (std::string(c.how) == "rising from below") {
            // The worm hangs from a ledge above the bunny: gravity off, no floor under it.
            clearLevel();
            // The first worm went with the cleared level, so w must not be used from here on; the
            // continue at the end of this branch keeps the code below from reaching it.
            WormEnemy& hang = worm(40, 18);
            hang.gravity = 0;
            hang.maxRun = 0;
            // The bunny's box reaches from y 2 to 16, two pixels under the worm's underside at 18.
            Player& p = bunny(c.left, c.bottom);
            step(2);
            p.speed = c.speed;
            step(30);
            EXPECT_TRUE(p.playerDead) << c.how;
            EXPECT_FALSE(hang.gameObject().getComponent<Health>()->dead) << c.how;
            clearLevel();
            continue;
        }
        Player& p = bunny(c.left, c.bottom);
        step(2);
        p.speed = c.speed;
        if (c.speed.x > 0) p.startPlayerRun(1);
        Health& h = *w.gameObject().getComponent<Health>();
        bool bounced = false;
        // Stops in the first frame in which either one dies, so later contacts cannot blur the
        // result.
        for (int f = 0; f < 40 && !p.playerDead && !h.dead; ++f) {
            step();
            // Read in the very frame of the kill, before gravity eats into the upward speed.
            if (h.dead) bounced = p.speed.y > 100;
        }
        EXPECT_EQ(h.dead, c.stomps) << c.how;
        EXPECT_EQ(p.playerDead, !c.stomps) << c.how;
        EXPECT_EQ(bounced, c.stomps) << c.how;
        clearLevel();
    }
}

TEST_F(EnemiesTest, AStompOnAnInvincibleWormBouncesWithoutHurtingAndAlwaysKillWinsOverAStomp) {
    box(-100, -6, 300, 16);
    WormEnemy& w = worm(40, 10, 3);
    w.maxRun = 0;
    w.damageFromPlayer = 1;
    Health& h = *w.gameObject().getComponent<Health>();
    Player& p = bunny(42, 20);
    step(2);
    // Set after the start-up frames and just before the drop.
    h.invincible = true;  // no timer: stays invincible
    p.speed = {0, -100};
    // The bounce has to come even though the hit is refused: health stays at 3 with
    // damageFromPlayer at 1.
    ASSERT_GT(stepUntil([&] { return p.speed.y > 100; }, 40), 0);
    EXPECT_EQ(h.health, 3);
    EXPECT_FALSE(p.playerDead);
    clearLevel();
    box(-100, -6, 300, 16);
    WormEnemy& spiky = worm(40, 10);
    spiky.maxRun = 0;
    spiky.alwaysKill = true;
    // The same drop as above, so alwaysKill is what turns a stomp into the bunny's death.
    Player& q = bunny(42, 20);
    step(2);
    q.speed = {0, -100};
    stepUntil([&] { return q.playerDead; }, 40);
    EXPECT_TRUE(q.playerDead);
}

TEST_F(EnemiesTest, AWormTurnsAtLedgesAndWallsAndOneWithNoRunSpeedStands) {
    // The worm is 14 wide on 16 pixels of floor, which leaves it one pixel to either side before
    // it must turn.
    box(0, 0, 16, 16);  // a one-tile platform
    WormEnemy& w = worm(1, 16);
    w.facing = Facings::Right;
    std::set<int> directions;
    for (int f = 0; f < 60 * 5; ++f) {
        step();
        directions.insert(w.moveX);
        // Body bottom 16 plus half its height 4 gives 20; any fall changes this at once.
        ASSERT_FLOAT_EQ(w.transform().position().y, 20) << "stepped off at frame " << f;
    }
    // Comparing the whole set also rules out a frame with moveX 0.
    EXPECT_EQ(directions, (std::set<int>{-1, 1}));
    clearLevel();
    box(-100, 0, 300, 16);
    box(60, 16, 16, 32);  // a wall
    WormEnemy& walker = worm(20, 16);
    bool turned = false;
    for (int f = 0; f < 60 * 2; ++f) {
        step();
        turned = turned || walker.moveX == -1;
        // The right edge of the body may touch the wall's left face at x 60 but not pass it.
        ASSERT_LE(walker.collider()->bounds().maxX, 60);
    }
    EXPECT_TRUE(turned);
    clearLevel();
    box(-100, 0, 300, 16);
    WormEnemy& still = worm(20, 16);
    still.maxRun = 0;
    step(60);
    // Left edge 20 plus half the width 7: the worm has not moved in a second.
    EXPECT_FLOAT_EQ(still.transform().position().x, 27);
}

TEST_F(EnemiesTest, ACrawlerGoesAllTheWayRoundAThreeTileBlockWithoutFalling) {
    box(0, 0, 48, 16);
    WallCrawlerEnemy& c = crawler(4, 16);
    c.moveX = 1;
    std::vector<WallCrawlerEnemy::States> seen;
    for (int f = 0; f < 60 * 8; ++f) {
        step();
        // Records changes of state, not frames, so a whole side of the block adds one entry.
        if (seen.empty() || seen.back() != c.fsm.state()) seen.push_back(c.fsm.state());
        // Always touching the block: its box stays within a pixel of the block's outline.
        const eng::Rect b = c.collider()->bounds();
        ASSERT_TRUE(b.maxX >= -1 && b.minX <= 49 && b.maxY >= -1 && b.minY <= 17) << "fell off at frame " << f;
        // Fails when the box lies more than half a pixel inside the block on all four sides; the
        // check above catches the opposite case, drifting away from it.
        ASSERT_FALSE(b.minX > 0.5f && b.maxX < 47.5f && b.minY > 0.5f && b.maxY < 15.5f) << "inside at frame " << f;
    }
    using S = WallCrawlerEnemy::States;
    // Starting on top and heading right, the crawler passes the top, right side, underside and
    // left side, and then the top again.
    const std::vector<S> lap{S::Up, S::Right, S::Down, S::Left, S::Up};  // from Normal in its first frame
    ASSERT_GE(seen.size(), lap.size());
    // Just the first five entries are compared, since eight seconds may take it further than one
    // lap.
    EXPECT_EQ(std::vector<S>(seen.begin(), seen.begin() + long(lap.size())), lap);
    EXPECT_FALSE(c.gameObject().getComponent<Health>()->dead);
}

TEST_F(EnemiesTest, ACrawlerWithMoreHealthTakesAStompsDamageAndDiesOnItsLastStomp) {
    box(0, 0, 48, 16);
    WallCrawlerEnemy& c = crawler(16, 16);
    c.maxRun = 0;
    c.damageFromPlayer = 1;
    Health& h = *c.gameObject().getComponent<Health>();
    // Both values are set by hand, so the crawler has two points from the start whatever the first
    // frame does.
    h.maxHealth = h.health = 2;
    for (int stomp = 1; stomp <= 2; ++stomp) {
        // A new bunny for each stomp, dropped from six pixels above the crawler's top at 24.
        Player& p = bunny(18, 30);
        step(2);
        p.speed = {0, -100};
        ASSERT_GT(stepUntil([&] { return p.speed.y > 100; }, 40), 0) << "stomp " << stomp;
        EXPECT_FALSE(p.playerDead) << "stomp " << stomp;
        EXPECT_EQ(h.health, 2 - stomp) << "stomp " << stomp;
        EXPECT_EQ(h.dead, stomp == 2) << "stomp " << stomp;
        // Takes the used bunny out of play, so the next stomp comes from the new one alone.
        p.gameObject().setActive(false);
        step(2);
    }
}

TEST_F(EnemiesTest, ACrawlerCrushedIntoASolidDies) {
    box(0, 0, 48, 16);
    WallCrawlerEnemy& c = crawler(4, 16);
    c.moveX = 1;
    step(3);
    // Covers x 2 to 10 and y 18 to 26, deep in the crawler's 8 x 8 body, which started at x 4 on
    // the surface at 16.
    box(2, 18, 8, 8);  // a block pushed into it
    step(2);
    EXPECT_TRUE(c.gameObject().getComponent<Health>()->dead);
}

TEST_F(EnemiesTest, APotionHealsAHurtBunnyOnceAndStaysForAFullOne) {
    auto& potion = triggered<HealthPotion>(0, 0, 10, 12, "potion");
    Player& p = stillBunny(40, 0);
    Health& h = p.gameObject().addComponent<Health>();
    h.maxHealth = 3;
    // Fills the bunny's health to 3 before it touches the potion, otherwise the full case would
    // not be tested.
    step();
    p.transform().setPosition(centre(0, 0, 10, 14));
    step(3);
    EXPECT_FALSE(potion.gameObject().destroyed());  // full: left in place
    h.takeDamage(2);
    step(2);  // still standing in it: the next frame of contact heals
    // 3 - 2 + 1 = 2: the potion gave one point, and the second frame of contact did not give
    // another.
    EXPECT_EQ(h.health, 2);
    EXPECT_TRUE(potion.gameObject().destroyed());
}

TEST_F(EnemiesTest, AHitBoxHitsEachHealthOncePerAttackAndNeverItsOwner) {
    auto& weapon = eng::GameObject::create("weapon");
    Health& owner = weapon.addComponent<Health>();
    owner.maxHealth = 3;
    // The area spans 20 x 10 from the weapon's origin, and the foe's box, x 7 to 13 and y 2 to 8,
    // lies wholly inside it.
    auto& shape = weapon.addComponent<eng::PolygonCollider>(std::vector<eng::Vec2>{{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    // Switched off until setHitBox picks it, hence no damage in the first frames.
    shape.setEnabled(false);
    auto& hb = weapon.addComponent<HitBoxManager>();
    hb.attack1 = &shape;
    auto& foeObject = eng::GameObject::create("foe");
    foeObject.transform().setPosition({10, 5, 0});
    foeObject.addComponent<eng::BoxCollider>(eng::Vec2{6, 6});
    Health& foe = foeObject.addComponent<Health>();
    foe.maxHealth = 3;
    step(2);
    EXPECT_EQ(foe.health, 3);  // no area before the attack
    hb.setHitBox(HitBoxManager::HitBoxes::AttackHitBox);
    // Five frames of overlap still cost the foe one point, and the owner, whose Health sits on the
    // weapon itself, loses none.
    step(5);
    EXPECT_EQ(foe.health, 2);
    EXPECT_EQ(owner.health, 3);
    // Ends the attack. Choosing the box again starts a new one, in which the same foe can be hit
    // once more: 3, 2, 1.
    hb.setHitBox(HitBoxManager::HitBoxes::Clear);
    step(2);
    hb.setHitBox(HitBoxManager::HitBoxes::AttackHitBox);
    step(2);
    EXPECT_EQ(foe.health, 1);
}

TEST_F(EnemiesTest, TheHealthBarShowsRedHeartsForWhatIsLeftAndASecondBarRemovesItself) {
    const eng::SpriteSheet* hearts = eng::SpriteSheet::load("sprites/heart.json");
    ASSERT_NE(hearts, nullptr);
    auto& barObject = eng::GameObject::create("bar");
    auto& group = barObject.addComponent<eng::CanvasGroup>();
    std::vector<eng::Image*> images;
    for (int i = 0; i < 3; ++i) images.push_back(&eng::GameObject::create("heart").addComponent<eng::Image>());
    auto& bar = barObject.addComponent<HealthBar>();
    bar.redHeart = hearts->firstOfClip("full");
    bar.greyHeart = hearts->firstOfClip("empty");
    bar.hearts = {images[0], nullptr, images[1], images[2]};  // a missing image is skipped
    // Four points for four list slots; the empty slot still counts as one, so the hearts keep
    // their places.
    Health& h = health(4);
    step();
    h.takeDamage(1);
    h.setUiHealthBar();
    // three left: list slots 0 and 2 red, slot 3 grey
    EXPECT_EQ(images[0]->sprite, bar.redHeart);
    EXPECT_EQ(images[1]->sprite, bar.redHeart);
    EXPECT_EQ(images[2]->sprite, bar.greyHeart);
    bar.setInVisible();
    // Hiding works through the group's alpha, which setVisible brings back to 1.
    EXPECT_FLOAT_EQ(group.alpha, 0);
    bar.setVisible();
    EXPECT_FLOAT_EQ(group.alpha, 1);
    auto& second = eng::GameObject::create("second bar");
    second.addComponent<HealthBar>();
    step();
    EXPECT_TRUE(second.destroyed());
    // The first bar stays the shared instance; the later one destroys its whole object instead of
    // taking over.
    EXPECT_EQ(HealthBar::instance, &bar);
    auto& slider = eng::GameObject::create("slider").addComponent<eng::Slider>();
    slider.maxValue = 4;
    auto& boss = eng::GameObject::create("boss");
    Health& bossHealth = boss.addComponent<Health>();
    bossHealth.maxHealth = 4;
    auto& lifeBar = boss.addComponent<HealthSliderController>();
    lifeBar.sliderHealth = &slider;
    step();
    bossHealth.takeDamage(3);
    lifeBar.updateSlider();
    // The slider shows the health itself, 4 - 3 = 1, not a share of the maximum.
    EXPECT_FLOAT_EQ(slider.value(), 1);
}

}  // namespace
