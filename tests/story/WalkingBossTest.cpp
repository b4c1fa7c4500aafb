// The last castle's walking boss: its turns at the arena's ends, the arena trigger
// that sets it walking once, and the stomp that deals damageFromPlayer.
#include <gtest/gtest.h>

#include "../level/LevelFixture.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/bosses/BossArenaTrigger.h"
#include "level/bosses/WalkingBoss.h"
#include "level/health/Health.h"

namespace {

class WalkingBossTest : public LevelFixture {
protected:
    // A 40 x 32 boss standing on a floor whose top is at y 10, with its contact trigger.
    WalkingBoss& boss(float centreX, int maxHealth = 3) {
        auto& o = eng::GameObject::create("walking boss");
        o.setLayer(eng::Layers::nameToLayer("Enemy"));
        o.transform().setPosition({centreX, 26, 0});
        o.addComponent<eng::BoxCollider>(eng::Vec2{40, 32});
        o.addComponent<eng::BoxCollider>(eng::Vec2{44, 32}).isTrigger = true;
        o.addComponent<Health>().maxHealth = maxHealth;
        auto& b = o.addComponent<WalkingBoss>();
        b.solidLayer = mask("Solid");
        b.playerLayer = mask("Player");
        return b;
    }
    static float x(const WalkingBoss& b) { return b.transform().position().x; }
};

TEST_F(WalkingBossTest, ItTurnsOncePastAnEndOfTheArena) {
    struct Case {
        float at;
        int moving, next;
    };
    for (const Case c : {Case{530, -1, 1}, Case{900, 1, -1}, Case{700, -1, -1}, Case{700, 1, 1}, Case{530, 1, 1},
                         Case{900, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << " moving " << c.moving);
        box(0, 0, 1500, 10);
        WalkingBoss& b = boss(c.at);
        b.canMove = true;
        b.moveX = c.moving;
        step();
        EXPECT_EQ(b.moveX, c.next);
        clearLevel();
    }
}

TEST_F(WalkingBossTest, ItWaitsForTheArenaTriggerWhichFiresOnlyOnce) {
    box(0, 0, 1500, 10);
    WalkingBoss& b = boss(700);
    b.moveX = 1;
    auto& arena = triggered<BossArenaTrigger>(300, 10, 16, 64, "arena trigger");
    int bars = 0;
    arena.showLifeBar = [&bars] { ++bars; };
    Player& p = stillBunny(100, 10);
    step(60);
    EXPECT_FLOAT_EQ(x(b), 700) << "no step before the bunny enters";
    p.transform().setPosition({308, 17, 0});
    step();
    EXPECT_TRUE(b.canMove);
    EXPECT_EQ(bars, 1);
    step(30);
    EXPECT_GT(x(b), 700);
    b.canMove = false;  // held by something else in the meantime: a second entry must not set it going
    p.transform().setPosition({100, 17, 0});
    step(2);
    p.transform().setPosition({308, 17, 0});
    step(2);
    EXPECT_FALSE(b.canMove);
    EXPECT_EQ(bars, 1);
}

TEST_F(WalkingBossTest, AStompDealsDamageFromPlayerAndATouchFromTheSideKills) {
    box(0, 0, 1500, 10);
    WalkingBoss& b = boss(700, 3);
    b.damageFromPlayer = 1;
    Health& h = *b.gameObject().getComponent<Health>();
    Player& p = bunny(695, 60);
    step(2);
    const int before = h.health;
    EXPECT_TRUE(stompBounces(p));
    EXPECT_FALSE(p.playerDead);
    EXPECT_EQ(before - h.health, 1) << "one stomp, damageFromPlayer of it";
    EXPECT_FALSE(h.dead);
    clearLevel();

    box(0, 0, 1500, 10);
    WalkingBoss& walker = boss(700, 3);
    walker.canMove = true;
    walker.moveX = -1;
    Player& q = stillBunny(640, 10);
    for (int f = 0; f < 90 && !q.playerDead; ++f) step();
    EXPECT_TRUE(q.playerDead);
    // Dead, it keeps its patrol: only its look changes.
    walker.die();
    const float at = x(walker);
    step(10);
    EXPECT_TRUE(walker.dead);
    EXPECT_NE(x(walker), at);
}

// What a player sees of the fight: standing, striding the way it goes, a flinch
// at each stomp that gives way to the stride again, and the fall at the last one.
TEST_F(WalkingBossTest, ItsLookFollowsTheFight) {
    box(0, 0, 1500, 10);
    auto& o = eng::GameObject::create("walking boss");
    o.setLayer(eng::Layers::nameToLayer("Enemy"));
    o.transform().setPosition({700, 26, 0});
    o.addComponent<eng::BoxCollider>(eng::Vec2{40, 32});
    o.addComponent<eng::BoxCollider>(eng::Vec2{44, 32}).isTrigger = true;
    o.addComponent<Health>().maxHealth = 2;
    auto& r = o.addComponent<eng::SpriteRenderer>();
    auto& a = o.addComponent<eng::Animator>("anim/walking_boss.anim.json");
    auto& b = o.addComponent<WalkingBoss>();
    b.solidLayer = mask("Solid");
    b.playerLayer = mask("Player");
    b.damageFromPlayer = 1;
    Health& h = *o.getComponent<Health>();
    step(2);
    EXPECT_EQ(a.currentStateName(), "Idle");
    b.canMove = true;
    b.moveX = -1;
    step(2);
    EXPECT_EQ(a.currentStateName(), "Walk");
    EXPECT_TRUE(r.flipX) << "walking left shows it facing left";
    h.takeDamage(1);
    step(2);
    EXPECT_EQ(a.currentStateName(), "Hurt");
    step(30);
    EXPECT_EQ(a.currentStateName(), "Walk");
    b.moveX = 1;
    step(2);
    EXPECT_FALSE(r.flipX);
    h.takeDamage(1);
    step(2);
    EXPECT_EQ(a.currentStateName(), "Die") << "the last hit shows the fall, not the flinch";
    step(30);
    EXPECT_EQ(a.currentStateName(), "Die");
}

}  // namespace
