// Overlap queries and trigger contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Body.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/PolygonCollider.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"

using eng::BoxCollider;
using eng::GameObject;
using eng::Vec2;
using eng::testing::TestWorld;

namespace {

constexpr uint32_t kAll = 0xffffffffu;

GameObject& box(const char* name, Vec2 centre, Vec2 size, int layer = 0, bool trigger = false) {
    auto& o = GameObject::create(name);
    o.setLayer(layer);
    o.transform().setPosition({centre.x, centre.y, 0});
    o.addComponent<BoxCollider>(size).isTrigger = trigger;
    return o;
}

class Physics : public ::testing::Test {
protected:
    TestWorld world;
    eng::Physics& physics = world.physics();
};

TEST_F(Physics, SharedEdgesDoNotOverlapButOnePixelInDoes) {
    box("floor", {0, 0}, {32, 16});  // spans x -16..16, y -8..8
    struct Case {
        const char* what;
        Vec2 a, b;
        bool hit;
    } cases[] = {
        {"resting on top", {-4, 8}, {4, 24}, false},
        {"one pixel into the top", {-4, 7}, {4, 23}, true},
        {"against the right side", {16, -4}, {30, 4}, false},
        {"one pixel into the right side", {15, -4}, {30, 4}, true},
        {"touching a corner", {16, 8}, {20, 12}, false},
        {"corners given in any order", {4, 23}, {-4, 7}, true},
        {"the actor's inset box on the floor", {-3.9f, 8.1f}, {3.9f, 23.9f}, false},
        {"the inset box one pixel down", {-3.9f, 7.1f}, {3.9f, 22.9f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics.overlapArea(c.a, c.b, kAll) != nullptr, c.hit) << c.what;
        EXPECT_EQ(physics.overlapAreaAll(c.a, c.b, kAll).size(), c.hit ? 1u : 0u) << c.what;
    }
}

TEST_F(Physics, LayerMasksSelectColliders) {
    auto& solid = box("solid", {0, 0}, {16, 16}, 8);
    auto& ladder = box("ladder", {0, 0}, {16, 16}, 10);
    EXPECT_EQ(physics.overlapArea({-1, -1}, {1, 1}, eng::Layers::bit(8))->gameObject().name(), "solid");
    EXPECT_EQ(physics.overlapArea({-1, -1}, {1, 1}, eng::Layers::bit(10))->gameObject().name(), "ladder");
    EXPECT_EQ(physics.overlapArea({-1, -1}, {1, 1}, eng::Layers::bit(11)), nullptr);
    EXPECT_EQ(physics.overlapAreaAll({-1, -1}, {1, 1}, eng::Layers::mask({"Solid", "Ladder"})).size(), 2u);
    // Inactive objects and disabled colliders drop out of queries.
    ladder.setActive(false);
    solid.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(physics.overlapArea({-1, -1}, {1, 1}, kAll), nullptr);
}

TEST_F(Physics, QueriesFollowMovesAndSizeChangesAtOnce) {
    auto& mover = box("mover", {0, 0}, {8, 8});
    mover.transform().translate(100, 0);
    EXPECT_EQ(physics.overlapArea({-2, -2}, {2, 2}, kAll), nullptr);
    EXPECT_NE(physics.overlapArea({98, -2}, {102, 2}, kAll), nullptr);
    mover.getComponent<BoxCollider>()->setSize({80, 8});
    EXPECT_NE(physics.overlapArea({62, -2}, {66, 2}, kAll), nullptr);
    // A child collider moves with its parent.
    auto& parent = GameObject::create("parent");
    auto& child = box("child", {500, 500}, {4, 4});
    child.transform().setParent(&parent.transform());
    parent.transform().translate(-1000, 0);
    EXPECT_NE(physics.overlapPoint({-500, 500}, kAll), nullptr);
}

TEST_F(Physics, PointsPolygonsAndRotatedBoxes) {
    auto& tri = GameObject::create("ramp");
    tri.addComponent<eng::PolygonCollider>(std::vector<Vec2>{{0, 0}, {32, 0}, {32, 32}});
    EXPECT_NE(physics.overlapPoint({30, 5}, kAll), nullptr);
    EXPECT_EQ(physics.overlapPoint({5, 30}, kAll), nullptr);           // above the slope
    EXPECT_EQ(physics.overlapArea({1, 20}, {10, 30}, kAll), nullptr);  // in the bounds, not in the shape
    auto& diamond = box("diamond", {100, 0}, {10, 10});
    diamond.transform().setLocalRotation(45);
    EXPECT_EQ(physics.overlapPoint({105.5f, 5.5f}, kAll), nullptr);  // a corner of the unrotated box
    EXPECT_NE(physics.overlapPoint({106.5f, 0}, kAll), nullptr);     // the rotated box reaches further out
}

TEST_F(Physics, TriggersCanBeLeftOutOfQueries) {
    box("coin", {0, 0}, {8, 8}, 0, true);
    EXPECT_NE(physics.overlapArea({-1, -1}, {1, 1}, kAll), nullptr);
    physics.queriesHitTriggers = false;
    EXPECT_EQ(physics.overlapArea({-1, -1}, {1, 1}, kAll), nullptr);
}

class Contacts : public eng::Component {
public:
    std::vector<std::string> log;
    void onTriggerEnter(eng::Collider& o) override { log.push_back("enter " + o.gameObject().name()); }
    void onTriggerStay(eng::Collider& o) override { log.push_back("stay " + o.gameObject().name()); }
    void onTriggerExit(eng::Collider& o) override { log.push_back("exit " + o.gameObject().name()); }
};

TEST_F(Physics, TriggerContactsEnterOnceStayEveryStepExitOnce) {
    auto& coin = box("coin", {0, 0}, {8, 8}, 0, true);
    auto& coinLog = coin.addComponent<Contacts>();
    auto& player = box("player", {0, 0}, {8, 8});  // starts overlapping
    auto& playerLog = player.addComponent<Contacts>();
    world.step(2);
    EXPECT_EQ(coinLog.log, (std::vector<std::string>{"enter player", "stay player"}));
    EXPECT_EQ(playerLog.log, (std::vector<std::string>{"enter coin", "stay coin"}));
    player.transform().translate(8, 0);  // now only sharing an edge
    world.step(2);
    EXPECT_EQ(coinLog.log.back(), "exit player");
    EXPECT_EQ(coinLog.log.size(), 3u);
}

TEST_F(Physics, ContactsEndWhenAColliderGoesAwayAndPauseWithTime) {
    auto& coin = box("coin", {0, 0}, {8, 8}, 0, true);
    auto& player = box("player", {0, 0}, {8, 8});
    auto& playerLog = player.addComponent<Contacts>();
    world.step();
    eng::Time::setTimeScale(0);
    world.step(3);  // no physics while time stands still
    EXPECT_EQ(playerLog.log, (std::vector<std::string>{"enter coin"}));
    eng::Time::setTimeScale(1);
    eng::destroy(coin);
    world.step(2);
    EXPECT_EQ(playerLog.log, (std::vector<std::string>{"enter coin", "exit coin"}));
}

TEST_F(Physics, StaticGeometryReportsNoContactsWithItself) {
    auto& a = box("tiles a", {0, 0}, {16, 16}, 0, true);
    a.getComponent<BoxCollider>()->isStatic = true;
    auto& b = box("tiles b", {4, 0}, {16, 16});
    b.getComponent<BoxCollider>()->isStatic = true;
    auto& log = a.addComponent<Contacts>();
    world.step(2);
    EXPECT_TRUE(log.log.empty());
}

TEST_F(Physics, BodiesFallAndLandOnTheFloor) {
    box("floor", {0, 0}, {200, 16});
    auto& chick = box("chick", {0, 60}, {8, 8});
    auto& body = chick.addComponent<eng::Body>();
    world.step(120);
    EXPECT_TRUE(body.grounded());
    EXPECT_FLOAT_EQ(chick.transform().position().y, 12);  // resting on the floor's top at y = 8
    body.addImpulse({0, 150});
    world.step();
    EXPECT_GT(chick.transform().position().y, 12);
    world.step(120);
    EXPECT_FLOAT_EQ(chick.transform().position().y, 12);
}

}  // namespace
