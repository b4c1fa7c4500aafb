// The bunny as drawn: which animation plays for what it does, its mirroring,
// the run dust and the pooled jump dusts, the dead bunny and the respawn,
// skins swapped by pose, and the small effect components.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../platformer/PlatformerFixture.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "platformer/Particle.h"
#include "platformer/ParticleController.h"
#include "platformer/PlatformerPrefabs.h"
#include "platformer/PlayerDustPools.h"
#include "platformer/PlayerSprite.h"
#include "platformer/PlayerSpriteAnimationHelper.h"
#include "platformer/PlayerSpritesHolder.h"
#include "platformer/SpriteSheetVariant.h"
#include "platformer/Presentation.h"

namespace {

// Checks the drawn bunny by two routes. Some tests write the Player's fields by hand and call
// presentation::spriteStep, which picks the animation and the run dust from those fields alone.
// Others feed input or call Player methods and step the world, so that the whole chain from
// movement to sprite runs. Both read the result from the animator's state name, the sprite
// renderer, the emitter and the dust pools. mapBunny has to come first in a test that uses anim(),
// spriteObject() or shown(), since these go through the m_sprite it sets.
class PresentationTest : public PlatformerFixture {
protected:
    // The base fixture has already reset the engine by the time this body runs. The prefabs must
    // be registered here because mapBunny builds through PrefabFactory.
    PresentationTest() { registerPlatformerPrefabs(); }

    // The bunny as the level maps make it: 10 x 14, feet on y 16, left side at `left`.
    Player& mapBunny(float left = 100) {
        auto& o = eng::GameObject::create("Player");
        eng::ObjectDef def;
        def.className = "Player";
        // The definition holds the middle of the box, not its corner: left 100 gives (100 + 5, 16
        // + 7) = (105, 23), which puts the feet on y 16.
        def.position = centre(left, 16, 10, 14);
        def.size = {10, 14};
        o.transform().setPosition({def.position.x, def.position.y, 0});
        eng::Properties props(nlohmann::json::array(), "test map: object Player");
        eng::PrefabFactory::build(o, def, props);
        props.expectAllRead();
        Player& p = *o.getComponent<Player>();
        // Each call points m_sprite at the newest bunny, so the helpers below follow that one.
        m_sprite = o.getComponent<PlayerSprite>();
        return p;
    }
    eng::Animator& anim() { return *m_sprite->animator; }
    eng::GameObject& spriteObject() { return m_sprite->animator->gameObject(); }
    std::string shown() { return anim().currentStateName(); }
    // Rounds to the nearest frame, so a product that lands just under a whole number does not lose
    // one: 0.55 s is 33 frames.
    void seconds(float s) { step(int(s * 60 + 0.5f)); }

    // Null until mapBunny has run; the component belongs to the bunny's object.
    PlayerSprite* m_sprite = nullptr;
};

TEST_F(PresentationTest, EachThingTheBunnyDoesPlaysItsAnimation) {
    box(-200, 0, 1200, 16);
    Player& p = mapBunny();
    step(2);
    // One row is a full set of the fields written before spriteStep, followed by what must be
    // seen. The dust name is used only to derive doubleJumped, so "jumpL" and "" act alike here.
    struct Case {
        const char* what;
        Player::States state;
        bool onGround;
        float speedY;
        int moveX, wallSlideDir;
        bool pushing, dead, start;
        const char* dust;  // the jump dust seen last, "" for none
        const char* expected;
        bool runDust;
    };
    // The two running rows differ only in start: the animation is the same, but the dust waits for
    // playerStart. Pushing also has moveX 1 and still gives no dust, while the wall slide gives
    // dust off the ground.
    const Case cases[] = {
        {"standing", Player::States::Normal, true, 0, 0, 0, false, false, true, "", "Chicken_Idle", false},
        {"running", Player::States::Normal, true, 0, 1, 0, false, false, true, "", "Chicken_Run", true},
        {"running before the tap", Player::States::Normal, true, 0, 1, 0, false, false, false, "", "Chicken_Run", false},
        {"pushing", Player::States::Normal, true, 0, 1, 0, true, false, true, "", "Push", false},
        {"ducking", Player::States::Ducking, true, 0, 0, 0, false, false, true, "", "Ducking", false},
        {"rising", Player::States::Normal, false, 100, 1, 0, false, false, true, "jumpL", "Chicken_Jump", false},
        {"rising after a double jump", Player::States::Normal, false, 100, 1, 0, false, false, true, "dJumpL",
         "Chicken_DoubleJump", false},
        {"falling", Player::States::Normal, false, -20, 1, 0, false, false, true, "", "Chicken_StartFall", false},
        {"wall sliding", Player::States::Normal, false, -20, 1, 1, false, false, true, "", "Chicken_WallJump", true},
        {"on a ladder", Player::States::LadderClimb, false, 0, 0, 0, false, false, true, "", "LadderClimb", false},
    };
    for (const Case& c : cases) {
        // Each row starts from idle with the dust off, so a result left over from the row before
        // cannot pass for this one's.
        anim().play("Chicken_Idle", 0, 0);
        m_sprite->setRunDust(false);
        // The state changes first, so that the values written below stand whatever the change
        // itself does to them.
        p.fsm.changeState(c.state);
        p.onGround = c.onGround;
        p.speed = {0, c.speedY};
        p.moveX = c.moveX;
        p.wallSlideDir = c.wallSlideDir;
        p.pushing = c.pushing;
        p.playerDead = c.dead;
        p.playerStart = c.start;
        p.doubleJumped = std::string(c.dust) == "dJumpL";
        // No world step comes between the writes and this call; one would let the player's own
        // update overwrite the fields.
        presentation::spriteStep(p);
        EXPECT_EQ(shown(), c.expected) << c.what;
        EXPECT_EQ(m_sprite->runParticle->isEmitting(), c.runDust) << c.what;
        // Only the slide draws the sprite against the facing.
        EXPECT_EQ(spriteObject().transform().localScale().x, c.wallSlideDir ? -1.0f : 1.0f) << c.what;
    }
}

TEST_F(PresentationTest, FallPassesOnFromItsStartAndADeadBunnyKeepsItsPose) {
    box(-200, 0, 1200, 16);
    Player& p = mapBunny();
    step(2);
    p.fsm.changeState(Player::States::Normal);
    p.onGround = false;
    p.speed = {0, -50};
    presentation::spriteStep(p);
    ASSERT_EQ(shown(), "Chicken_StartFall");
    // Moves the animator alone, so the bunny's fields stay as set while the start of the fall runs
    // out into the fall itself.
    anim().advance(2);
    ASSERT_EQ(shown(), "Chicken_Fall");
    presentation::spriteStep(p);  // not started again
    EXPECT_EQ(shown(), "Chicken_Fall");

    // On the ground with moveX 0 a living bunny would go to Chicken_Idle, so keeping Chicken_Fall
    // shows that playerDead holds the pose.
    p.onGround = true;
    p.playerDead = true;
    p.moveX = 0;
    presentation::spriteStep(p);
    EXPECT_EQ(shown(), "Chicken_Fall");
}

TEST_F(PresentationTest, FacingLeftMirrorsTheWholeBunnyAndARealRunAnimates) {
    box(-200, 0, 1200, 16);
    Player& p = mapBunny();
    step(40);
    EXPECT_EQ(shown(), "Chicken_Idle");
    p.playerStart = true;
    p.startPlayerRun(-1);
    step(10);
    EXPECT_EQ(shown(), "Chicken_Run");
    // The mirroring sits on the player's transform and the sprite object keeps scale 1; a second
    // -1 there would turn the picture back.
    EXPECT_EQ(p.transform().localScale().x, -1);
    EXPECT_EQ(spriteObject().transform().localScale().x, 1);
    EXPECT_TRUE(m_sprite->runParticle->isEmitting());
    // Held by value, so it still has the old frame after the renderer moves on.
    const eng::Sprite before = m_sprite->spriteRenderer->sprite;
    step(20);
    EXPECT_NE(m_sprite->spriteRenderer->sprite, before) << "the run animates";
    tap();
    step(2);
    EXPECT_EQ(shown(), "Chicken_Jump");
    EXPECT_FALSE(m_sprite->runParticle->isEmitting());
}

TEST_F(PresentationTest, JumpsShowTheirDustBesideTheBunnyFiveAtATime) {
    box(-200, 0, 1200, 16);
    Player& p = mapBunny();
    step(40);
    p.playerStart = true;
    p.startPlayerRun(1);
    step(10);
    auto* pools = p.gameObject().getComponent<PlayerDustPools>();
    ASSERT_NE(pools, nullptr);
    for (int k = 0; k < PlayerDustPools::KindCount; ++k)
        ASSERT_EQ(pools->pool(PlayerDustPools::Kind(k)).size(), 5u) << PlayerDustPools::Names[size_t(k)];
    // Taken before the jump frame, because the dust is placed from where the bunny stood then.
    const eng::Vec2 at = p.transform().position().xy();
    m_input.jump = true;  // the jump alone, so the same press spends no double jump
    step();
    m_input.jump = false;
    // Running right, the ground jump's dust is left behind: 16 px back and 5 up.
    const auto& jumpL = pools->pool(PlayerDustPools::JumpL);
    ASSERT_TRUE(jumpL[0]->activeSelf());
    // (The jump comes before this frame's move.)
    EXPECT_EQ(jumpL[0]->transform().position().xy(), (eng::Vec2{at.x - 16, at.y + 5}));
    EXPECT_FALSE(jumpL[1]->activeSelf());
    step();
    EXPECT_EQ(jumpL[0]->getComponent<eng::Animator>()->currentStateName(), "Play");

    // A burst of seven shows five; the names no kind has show nothing.
    for (int i = 0; i < 7; ++i) pools->spawnParticle("dJumpR");
    // The name is close to the EJump kind but matches none, so that pool has to stay idle.
    pools->spawnParticle("eJumpR");
    int shownNow = 0;
    for (auto* d : pools->pool(PlayerDustPools::DJumpR)) shownNow += d->activeSelf();
    EXPECT_EQ(shownNow, 5);
    for (auto* d : pools->pool(PlayerDustPools::EJump)) EXPECT_FALSE(d->activeSelf());
    // 33 frames, long enough for the puffs to end and switch themselves off.
    seconds(0.55f);
    for (auto* d : pools->pool(PlayerDustPools::DJumpR)) EXPECT_FALSE(d->activeSelf());
    // Back in the pool, a dust plays its puff again from the start.
    pools->spawnParticle("dJumpR");
    // Slot 0 is free again and is the first handed out.
    step();
    EXPECT_EQ(pools->pool(PlayerDustPools::DJumpR)[0]->getComponent<eng::Animator>()->currentStateName(), "Play");
}

TEST_F(PresentationTest, DeathHidesTheBunnyLeavesADeadBunnyAndTheRespawnShowsItAgain) {
    box(50, 0, 1200, 16);  // clear of the origin, where a bunny with no spawn point comes back
    Player& p = mapBunny();
    step(40);
    ASSERT_TRUE(m_sprite->spriteRenderer->visible());
    p.die();
    p.die();  // a second touch of the hazard makes no second dead bunny
    step();
    EXPECT_FALSE(m_sprite->spriteRenderer->visible());
    EXPECT_FALSE(m_sprite->runParticle->isEmitting());
    // Counted by name over the whole world, so a second copy from the repeated die() would show up
    // as 2.
    int deadBunnies = 0;
    eng::SpriteRenderer* dead = nullptr;
    m_world.forEachObject([&](eng::GameObject& o) {
        if (o.name().find("bunny_dead(Clone)") != std::string::npos) {
            ++deadBunnies;
            dead = o.getComponentInChildren<eng::SpriteRenderer>();
        }
    });
    ASSERT_EQ(deadBunnies, 1);
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->sprite, PlayerSpritesHolder::Instance->currentSheet().sprites.front());
    // Read after one step, as the start for the drop measured over the next half second.
    const float y0 = dead->transform().position().y;
    step(30);
    EXPECT_LT(dead->transform().position().y, y0) << "the dead bunny drops";
    EXPECT_LT(dead->color.a, 1) << "and fades";

    p.respawn();
    // 1.4 s is 84 frames.
    seconds(0.5f + 0.8f + 0.1f);  // the wait, the glide back, a frame

    EXPECT_EQ(p.fsm.state(), Player::States::Normal);
    EXPECT_TRUE(m_sprite->spriteRenderer->visible());
    // Time for the dead bunny to go. The pointer `dead` must not be used from here on, as its
    // object is expected to be gone.
    seconds(2);
    deadBunnies = 0;
    m_world.forEachObject([&](eng::GameObject& o) { deadBunnies += o.name().find("bunny_dead(Clone)") != std::string::npos; });
    EXPECT_EQ(deadBunnies, 0);
}

TEST_F(PresentationTest, SkinsDrawTheSamePoseFromTheirOwnSheet) {
    box(-200, 0, 1200, 16);
    Player& p = mapBunny();
    auto* helper = spriteObject().getComponent<PlayerSpriteAnimationHelper>();
    ASSERT_NE(helper, nullptr);
    step(40);
    p.playerStart = true;
    p.startPlayerRun(1);
    step(5);
    // Skin 0 draws the animation's own frame.
    EXPECT_EQ(m_sprite->spriteRenderer->sprite, anim().currentSprite());
    // The loop below compares sheets by pointer, which relies on load giving the same sheet object
    // that the helper draws from.
    const eng::SpriteSheet* skin3 = eng::SpriteSheet::load("sprites/bunny_skin3.json");
    ASSERT_NE(skin3, nullptr);
    // Setting the index is enough; the swap shows after the next step.
    helper->currentSheetIndex = 3;
    for (int f = 0; f < 30; ++f) {
        step();
        const eng::Sprite drawn = m_sprite->spriteRenderer->sprite;
        ASSERT_EQ(drawn.sheet, skin3) << "frame " << f;
        EXPECT_EQ(SpriteSheetVariant::nameOf(drawn), SpriteSheetVariant::nameOf(anim().currentSprite()));
        // Two empty names would also be equal, so the check above means something only if the name
        // is not empty.
        EXPECT_FALSE(SpriteSheetVariant::nameOf(drawn).empty());
    }
    EXPECT_EQ(SpriteSheetVariant::nameOf(skin3->sprite(7)), "7");
    // A skin the holder has no sheet for keeps the default frames.
    helper->currentSheetIndex = 9;
    // Skin 3 was showing until now, so this also proves that its frames are dropped and do not
    // linger.
    step(8);
    EXPECT_EQ(m_sprite->spriteRenderer->sprite.sheet, anim().currentSprite().sheet);
}

TEST_F(PresentationTest, AnAnimationEventSendsTheBunnyBackToNormal) {
    box(-200, 0, 1200, 16);
    Player& p = mapBunny();
    step(2);
    p.fsm.changeState(Player::States::Ducking);
    // An unrelated event comes first and must change nothing. With no world step between the two,
    // only the second event can be what ends the ducking.
    anim().events.raise("SomethingElse");
    EXPECT_EQ(p.fsm.state(), Player::States::Ducking);
    anim().events.raise("PlayerBackToNormalState");
    EXPECT_EQ(p.fsm.state(), Player::States::Normal);
}

TEST_F(PresentationTest, ParticlesStepInWholePixelsFadeAndExpire) {
    struct Case {
        eng::Vec2 speed;
        // In seconds; 0 means the particle never expires, as the 600-frame case shows.
        float life;
        int frames;
        float expectedX;
        float expectedAlpha;  // < 0: gone
    };
    // 0.5 px a frame: 0.5 rounds to 0, 1.0 to 1, so one pixel every second frame.
    for (Case c : {Case{{0.5f, 0}, 0, 1, 10, 1}, Case{{0.5f, 0}, 0, 2, 11, 1}, Case{{0.5f, 0}, 0, 9, 14, 1},
                   Case{{0.5f, 0}, 0, 600, 310, 1}, Case{{-1, 0}, 1, 30, -20, 0.5f}, Case{{0, 0}, 1, 61, 10, -1}}) {
        // Made switched off and then switched on, as copies of effect templates are.
        auto& o = eng::GameObject::create("spark", false);
        // Off the pixel grid on purpose: (10.4, 3.6) snaps to (10, 4), the start for every
        // expected position. At -1 px a frame, 30 frames lead from 10 to -20, and half of a 1 s
        // life leaves alpha 0.5.
        o.transform().setPosition({10.4f, 3.6f, 0});
        auto& r = o.addComponent<eng::SpriteRenderer>();
        auto& part = o.addComponent<Particle>();
        // Set while the object is off, so the values are in place before the particle first runs.
        part.speed = c.speed;
        part.life = c.life;
        part.startingColor = {1, 1, 1, 1};
        part.finalColor = {1, 1, 1, 0};
        o.setActive(true);
        step();  // the first frame places it on whole pixels, then steps
        step(c.frames - 1);
        if (c.expectedAlpha < 0) {
            EXPECT_TRUE(o.destroyed()) << c.frames;
        } else {
            EXPECT_FALSE(o.destroyed());
            EXPECT_EQ(o.transform().position().x, c.expectedX) << c.frames;
            EXPECT_EQ(o.transform().position().y, 4);
            // One frame of a 1 s fade is 1/60, about 0.017, so the tolerance allows for a single
            // frame's difference.
            EXPECT_NEAR(r.color.a, c.expectedAlpha, 0.02f) << c.frames;
        }
        // Empties the world, so that no spark from this case is stepped in the next.
        m_world.forEachObject([](eng::GameObject& g) { eng::destroyImmediate(g); });
    }
}

}  // namespace
