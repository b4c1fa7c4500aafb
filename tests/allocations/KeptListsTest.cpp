// Lists that fill and empty every so often mid-level keep their memory: objects
// dying, sound sources going round the pool.
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "audio/AudioSourcePool.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/testing/TestWorld.h"

using testing_allocs::AllocationScope;

namespace {

eng::AudioSource* source(int i) { return reinterpret_cast<eng::AudioSource*>(uintptr_t(16 * (i + 1))); }

TEST(KeptLists, SourcesGoingRoundThePoolComeBackInOrderWithoutAllocating) {
    AudioSourcePool pool;
    for (int i = 0; i < 10; ++i) pool.push_back(source(i));
    std::vector<eng::AudioSource*> handedOut;
    // Room for both pointers of all 500 rounds, taken before the scope opens, so that this
    // vector's own growth is not counted against the pool.
    handedOut.reserve(1000);
    AllocationScope scope;
    // Two sounds at a time, a thousand times: the oldest idle source is always next.
    for (int round = 0; round < 500; ++round) {
        eng::AudioSource* a = pool.front();
        pool.pop_front();
        eng::AudioSource* b = pool.front();
        pool.pop_front();
        handedOut.push_back(a);
        handedOut.push_back(b);
        // Returned in the order they were taken, which keeps the cycle checked below intact.
        pool.push_back(a);
        pool.push_back(b);
    }
    EXPECT_EQ(scope.count(), 0);
    EXPECT_EQ(pool.size(), 10u);
    // With ten sources and two taken per round, round 5 starts over: handedOut[10] is source(0)
    // again.
    for (size_t i = 0; i < handedOut.size(); ++i) EXPECT_EQ(handedOut[i], source(int(i % 10))) << i;
}

TEST(KeptLists, AnEmptiedPoolHandsOutWhatIsReturnedNext) {
    AudioSourcePool pool;
    pool.push_back(source(0));
    pool.pop_front();
    EXPECT_TRUE(pool.empty());
    pool.push_back(source(1));
    pool.push_back(source(2));
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.front(), source(1));
    EXPECT_EQ(std::vector<eng::AudioSource*>(pool.begin(), pool.end()), (std::vector{source(1), source(2)}));
}

class Plain : public eng::Component {};

TEST(KeptLists, ALaterDeathInAFrameAllocatesNothing) {
    eng::testing::TestWorld world;
    std::vector<eng::GameObject*> enemies;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject& o = eng::GameObject::create("enemy");
        o.addComponent<Plain>();
        enemies.push_back(&o);
    }
    world.step(2);
    // The first death may set up what the world keeps; the next ones must not.
    eng::destroy(*enemies[0]);
    world.step();
    AllocationScope scope;
    eng::destroy(*enemies[1]);
    world.step();
    eng::destroy(*enemies[2]);
    world.step();
    EXPECT_EQ(scope.count(), 0);
    EXPECT_TRUE(enemies[1]->destroyed());
    EXPECT_FALSE(enemies[3]->destroyed());
}

class Fader : public eng::Component {
public:
    int ended = 0;
    // Calling this creates the coroutine, and ended rises only once the wait is over, so it counts
    // the routines that ran to completion.
    eng::Routine fade(float seconds) {
        co_await eng::wait(seconds);
        ++ended;
    }
};

TEST(KeptLists, TheFirstRoutinesOfALevelStartWithoutAllocating) {
    eng::testing::TestWorld world;
    eng::GameObject& hud = eng::GameObject::create("hud");
    auto& fader = hud.addComponent<Fader>();
    world.step();
    AllocationScope scope;
    // Both creating the coroutine and starting it fall inside the scope. The six waits run from 0
    // to 0.05 s.
    for (int i = 0; i < 6; ++i) fader.startRoutine(fader.fade(0.01f * float(i)));
    // Read before the world steps, so only the starts are measured, not the resuming or finishing.
    EXPECT_EQ(scope.count(), 0);
    world.step(10);
    EXPECT_EQ(fader.ended, 6);
}

}  // namespace
