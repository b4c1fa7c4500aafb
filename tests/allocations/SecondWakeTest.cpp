// A pooled object sleeping and waking again mid-level, and the first call it
// schedules, allocate nothing once the scene is built.
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/testing/TestWorld.h"

using testing_allocs::AllocationScope;

namespace {

class Caller : public eng::Component {
public:
    int calls = 0;
    void onCreate() override { bindMethod("ARetirementCallNamedAtLength", [this] { ++calls; }); }
};

TEST(SecondWake, AnObjectWithChildrenSleepsAndWakesAgainWithoutAllocating) {
    eng::testing::TestWorld world;
    eng::GameObject& puff = eng::GameObject::create("puff");
    puff.addComponent<Caller>();
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& part = eng::GameObject::create("part");
        part.addComponent<Caller>();
        part.transform().setParent(&puff.transform());
    }
    world.step();
    puff.setActive(false);
    puff.setActive(true);
    world.step();
    AllocationScope scope;
    puff.setActive(false);
    world.step();
    puff.setActive(true);
    world.step();
    EXPECT_EQ(scope.count(), 0);
    EXPECT_TRUE(puff.transform().children().front()->gameObject().activeInHierarchy());
}

class Toucher : public eng::Component {
public:
    int touches = 0;
    void onTriggerEnter(eng::Collider&) override { ++touches; }
};

TEST(SecondWake, APooledColliderFirstWakesWithoutAllocating) {
    eng::testing::TestWorld world;
    // One collider already awake where the pooled ones will appear.
    eng::GameObject& wall = eng::GameObject::create("wall");
    wall.addComponent<eng::BoxCollider>(eng::Vec2{4, 4});
    std::vector<Toucher*> touchers;
    std::vector<eng::GameObject*> balls;
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& ball = eng::GameObject::create("fireball", false);
        ball.addComponent<eng::BoxCollider>(eng::Vec2{1, 1}).isTrigger = true;
        touchers.push_back(&ball.addComponent<Toucher>());
        balls.push_back(&ball);
    }
    // What building the scene does for every component.
    for (eng::GameObject* ball : balls)
        for (auto& c : ball->components()) c->preload();
    world.step(2);
    // The first shot sets up what the world keeps for every shot (and the cells
    // on its way); the second ball's first wake on the same way must not need more.
    balls[0]->setActive(true);
    world.step();
    balls[0]->setActive(false);
    world.step();
    AllocationScope scope;
    balls[1]->setActive(true);
    world.step();
    EXPECT_EQ(scope.count(), 0);
    EXPECT_EQ(touchers[1]->touches, 1);  // and it meets the wall as ever
}

TEST(SecondWake, TheFirstCallToABoundMethodIsScheduledWithoutAllocating) {
    eng::testing::TestWorld world;
    eng::GameObject& pickup = eng::GameObject::create("pickup");
    auto& caller = pickup.addComponent<Caller>();
    world.step();
    AllocationScope scope;
    caller.invoke("ARetirementCallNamedAtLength", 0);
    EXPECT_EQ(scope.count(), 0);
    world.step(2);
    EXPECT_EQ(caller.calls, 1);
}

}  // namespace
