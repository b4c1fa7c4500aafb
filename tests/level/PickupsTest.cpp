// Carrots, coins, stars and crowns, their movers, and the finish flag.
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "audio/AudioHooks.h"
#include "engine/render/Animator.h"
#include "engine/services/CameraRig.h"
#include "level/devices/FinishFlag.h"
#include "level/pickups/Carrot.h"
#include "level/pickups/Coin.h"
#include "level/pickups/CollectibleMovement.h"
#include "level/pickups/Crown.h"
#include "level/pickups/Star.h"
#include "progress/SavingScript.h"

namespace {

// Puts pick-ups and a finish flag under a motionless bunny and steps the world to see what the
// touch sets off. The fixtures swap the content and audio hooks for lambdas that count calls,
// collect clip names or note the engine time, so the tests read plain members afterwards. Delays
// are checked as frame counts or time differences at 60 frames a second. The hooks capture the
// fixture, and the LevelFixture destructor clears them before its world is torn down.
class PickupsTest : public LevelFixture {
protected:
    PickupsTest() {
        LevelContentHooks::AddCarrot = [this] { ++m_carrots; };
        LevelContentHooks::AddCoin = [this] { ++m_coins; };
        LevelContentHooks::AddStar = [this] { ++m_stars; };
        AudioHooks::PlaySFX = [this](const std::string& clip, float, float, float, bool) { m_sounds.push_back(clip); };
    }
    // A 12 x 12 trigger centred on (8, 8) spans 2 to 14 both ways, so a bunny placed at (4, 2)
    // overlaps it from the start. T is added last, when the collider and the Animator are already
    // on the object.
    template <typename T>
    T& pickup(const char* art) {
        auto& o = eng::GameObject::create(art);
        o.transform().setPosition({8, 8, 0});
        o.addComponent<eng::BoxCollider>(eng::Vec2{12, 12}).isTrigger = true;
        o.addComponent<eng::Animator>(std::string("anim/") + art + ".anim.json");
        return o.addComponent<T>();
    }
    int m_carrots = 0, m_coins = 0, m_stars = 0;
    std::vector<std::string> m_sounds;
};

TEST_F(PickupsTest, EachPickupCountsOnceEvenWhenBothBunnyCollidersArriveInOneStep) {
    auto& carrot = pickup<Carrot>("carrot");
    Player& p = stillBunny(4, 2);
    // The bunny's second collider, on a child, overlapping the carrot in the same step.
    auto& helper = eng::GameObject::create("helper");
    helper.setTag("PlayerColl");
    helper.transform().setParent(&p.transform(), false);
    helper.addComponent<eng::BoxCollider>(eng::Vec2{12, 16});
    step(3);
    EXPECT_EQ(m_carrots, 1);
    EXPECT_TRUE(carrot.collected);
}

TEST_F(PickupsTest, PickupsCountTheirKindPlayTheirCollectAndGoAwayASecondLater) {
    // The three counters are checked together, so a coin that also counted as a carrot would fail.
    // The clip list is compared whole, so a sound played twice would fail too.
    struct Case { const char* art; int carrots, coins, stars; std::vector<std::string> sounds; };
    for (const Case& c : {Case{"carrot", 1, 0, 0, {"carrot"}}, Case{"coin", 0, 1, 0, {"获得金币2"}}, Case{"star", 0, 0, 1, {"star"}}}) {
        m_carrots = m_coins = m_stars = 0;
        m_sounds.clear();
        Collectible* item = nullptr;
        const std::string art = c.art;
        if (art == "carrot") item = &pickup<Carrot>(c.art);
        if (art == "coin") item = &pickup<Coin>(c.art);
        if (art == "star") item = &pickup<Star>(c.art);
        eng::GameObject& o = item->gameObject();
        stillBunny(4, 2, "PlayerColl");
        step(2);
        EXPECT_EQ(m_carrots, c.carrots) << art;
        EXPECT_EQ(m_coins, c.coins) << art;
        EXPECT_EQ(m_stars, c.stars) << art;
        EXPECT_EQ(m_sounds, c.sounds) << art;
        EXPECT_EQ(o.getComponent<eng::Animator>()->currentStateName(), "coll_" + art + "_collect");
        // 2 + 54 = 56 frames are about 0.93 s, too early to vanish; 8 more make 64, about 1.07 s,
        // when the object must be inactive.
        step(54);
        EXPECT_TRUE(o.activeSelf()) << art << " put away too early";
        step(8);
        EXPECT_FALSE(o.activeSelf()) << art;
        clearLevel();
    }
}

TEST_F(PickupsTest, OtherCollidersDoNotCollect) {
    auto& carrot = pickup<Carrot>("carrot");
    // Same overlap as in the collecting tests; the tag alone makes the difference.
    stillBunny(4, 2, "Untagged");
    step(3);
    EXPECT_EQ(m_carrots, 0);
    EXPECT_FALSE(carrot.collected);
}

TEST_F(PickupsTest, ACrownIsWrittenToTheRecordAtOnceAndABadIndexIsOnlyReported) {
    // The record lives on this test's stack, so the static instance must point back to the old one
    // before the test returns. Four entries make 0 to 3 the valid indexes.
    SavingScript record;
    record.crownsUnlocked.assign(4, 0);
    SavingScript* before = SavingScript::instance;
    SavingScript::instance = &record;
    auto& crown = pickup<Crown>("crown");
    crown.idx = 2;
    stillBunny(4, 2);
    step(2);
    EXPECT_EQ(record.crownsUnlocked, (std::vector<int32_t>{0, 0, 1, 0}));
    clearLevel();
    auto& stray = pickup<Crown>("crown");
    // Past the end of the list: the crown is still taken and a message logged, but the record
    // keeps its size and values.
    stray.idx = 9;
    stillBunny(4, 2);
    step(2);
    EXPECT_TRUE(stray.collected);
    EXPECT_TRUE(eng::Log::contains("idx 9 is outside the record's crown list"));
    EXPECT_EQ(record.crownsUnlocked, (std::vector<int32_t>{0, 0, 1, 0}));
    SavingScript::instance = before;
}

TEST_F(PickupsTest, AMoverGlidesBetweenItsTwoPointsAndStopsWhenItsPickupIsTaken) {
    auto& holder = eng::GameObject::create("holder");
    holder.transform().setPosition({100, 50, 0});
    auto& m = holder.addComponent<CollectibleMovement>();
    // End points count backwards from the holder: the pick-up sits at the holder's position minus
    // the end point. So (0, 0) gives y = 50 and (0, -32) gives 50 + 32 = 82, the upper end.
    m.endPoint1 = {0, 0, 0};
    m.endPoint2 = {0, -32, 0};
    m.speed = 32;
    auto& carrot = pickup<Carrot>("carrot");
    carrot.transform().setParent(&holder.transform(), false);
    carrot.transform().setLocalPosition({0, 0, 0});
    m.sprite = &carrot.transform();
    float low = 1e9f, high = -1e9f;
    for (int f = 0; f < 60 * 4; ++f) {
        step();
        const float y = carrot.transform().position().y;
        low = std::min(low, y);
        high = std::max(high, y);
        EXPECT_FLOAT_EQ(carrot.transform().position().x, 100);
    }
    EXPECT_NEAR(low, 50, 0.6f);
    EXPECT_NEAR(high, 82, 0.6f);
    EXPECT_TRUE(carrot.moving);
    // Taken on the way: the collect animation plays where it was taken.
    const eng::Vec3 at = carrot.transform().position();
    // Taking off half of 10 x 14 centres the bunny on the carrot, wherever the mover has brought
    // it.
    stillBunny(at.x - 5, at.y - 7);
    step(2);
    EXPECT_FALSE(m.moving);
    const eng::Vec3 still = carrot.transform().position();
    step(20);
    EXPECT_EQ(carrot.transform().position(), still);
}

class FinishFlagTest : public LevelFixture {
protected:
    FinishFlagTest() {
        LevelContentHooks::StopTimer = [this] { m_stoppedAt = eng::Time::time(); };
        LevelContentHooks::HideTimer = [this] { ++m_timerHidden; };
        LevelContentHooks::VictoryPanelStatus = [this](bool show) { if (show) m_victoryAt = eng::Time::time(); };
    }
    FinishFlag& flag() {
        auto& f = triggered<FinishFlag>(0, 0, 16, 48, "flag");
        for (eng::GameObject** fw : {&f.firework0, &f.firework1, &f.firework2}) *fw = &eng::GameObject::create("firework", false);
        return f;
    }
    // -1 means the hook has not been called, since engine time does not go below zero; the tests
    // read the sign.
    float m_stoppedAt = -1, m_victoryAt = -1;
    int m_timerHidden = 0;
};

TEST_F(FinishFlagTest, TheBunnyStopsTheTimerAtTheTouchAndTheVictoryWindowOpensOnePointFourSecondsLater) {
    auto& rig = eng::GameObject::create("camera").addComponent<eng::CameraRig>();
    FinishFlag& f = flag();
    Player& p = stillBunny(2, 2);
    rig.addCameraTarget(&p.transform());
    rig.horizontalOffset = 0.45f;
    step();
    const float touched = eng::Time::time();
    EXPECT_TRUE(p.playerVictory);
    EXPECT_FLOAT_EQ(m_stoppedAt, touched);
    EXPECT_EQ(m_timerHidden, 1);
    // One target, not two: the flag takes the bunny's place in the camera's list instead of
    // joining it.
    ASSERT_EQ(rig.cameraTargets().size(), 1u);
    EXPECT_EQ(rig.cameraTargets()[0].targetTransform, &f.transform());
    EXPECT_FLOAT_EQ(rig.horizontalOffset, 0);
    EXPECT_FALSE(f.firework0->activeSelf());
    // The answer of stepUntil is not used: if the firework never lights, the loop ends after 1200
    // frames and the time check below fails.
    stepUntil([&] { return f.firework0->activeSelf(); });
    EXPECT_NEAR(eng::Time::time() - touched, 0.6f, 1.5f / 60);
    EXPECT_FALSE(f.firework1->activeSelf());
    stepUntil([&] { return m_victoryAt >= 0; });
    EXPECT_NEAR(m_victoryAt - touched, 1.4f, 2.5f / 60);
    EXPECT_TRUE(f.firework1->activeSelf());
    EXPECT_TRUE(f.firework2->activeSelf());
}

TEST_F(FinishFlagTest, TheHelperColliderDoesNotFinishTheLevel) {
    FinishFlag& f = flag();
    Player& p = stillBunny(2, 2, "PlayerColl");
    // 120 frames are 2 s, longer than the 1.4 s the victory window takes, so a late finish would
    // show as well.
    step(120);
    EXPECT_FALSE(p.playerVictory);
    EXPECT_LT(m_stoppedAt, 0);
    EXPECT_LT(m_victoryAt, 0);
    EXPECT_FALSE(f.firework0->activeSelf());
}

}  // namespace
