// Overlap queries and trigger contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Body.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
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
    TestWorld m_world;
    eng::Physics& m_physics = m_world.physics();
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
        EXPECT_EQ(m_physics.overlapArea(c.a, c.b, kAll) != nullptr, c.hit) << c.what;
        EXPECT_EQ(m_physics.overlapAreaAll(c.a, c.b, kAll).size(), c.hit ? 1u : 0u) << c.what;
    }
}

TEST_F(Physics, LayerMasksSelectColliders) {
    auto& solid = box("solid", {0, 0}, {16, 16}, 8);
    auto& ladder = box("ladder", {0, 0}, {16, 16}, 10);
    EXPECT_EQ(m_physics.overlapArea({-1, -1}, {1, 1}, eng::Layers::bit(8))->gameObject().name(), "solid");
    EXPECT_EQ(m_physics.overlapArea({-1, -1}, {1, 1}, eng::Layers::bit(10))->gameObject().name(), "ladder");
    EXPECT_EQ(m_physics.overlapArea({-1, -1}, {1, 1}, eng::Layers::bit(11)), nullptr);
    EXPECT_EQ(m_physics.overlapAreaAll({-1, -1}, {1, 1}, eng::Layers::mask({"Solid", "Ladder"})).size(), 2u);
    // Inactive objects and disabled colliders drop out of queries.
    ladder.setActive(false);
    solid.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(m_physics.overlapArea({-1, -1}, {1, 1}, kAll), nullptr);
}

TEST_F(Physics, QueriesFollowMovesAndSizeChangesAtOnce) {
    auto& mover = box("mover", {0, 0}, {8, 8});
    mover.transform().translate(100, 0);
    EXPECT_EQ(m_physics.overlapArea({-2, -2}, {2, 2}, kAll), nullptr);
    EXPECT_NE(m_physics.overlapArea({98, -2}, {102, 2}, kAll), nullptr);
    mover.getComponent<BoxCollider>()->setSize({80, 8});
    EXPECT_NE(m_physics.overlapArea({62, -2}, {66, 2}, kAll), nullptr);
    // A child collider moves with its parent.
    auto& parent = GameObject::create("parent");
    auto& child = box("child", {500, 500}, {4, 4});
    child.transform().setParent(&parent.transform());
    parent.transform().translate(-1000, 0);
    EXPECT_NE(m_physics.overlapPoint({-500, 500}, kAll), nullptr);
}

TEST_F(Physics, PointsPolygonsAndRotatedBoxes) {
    auto& tri = GameObject::create("ramp");
    tri.addComponent<eng::PolygonCollider>(std::vector<Vec2>{{0, 0}, {32, 0}, {32, 32}});
    EXPECT_NE(m_physics.overlapPoint({30, 5}, kAll), nullptr);
    EXPECT_EQ(m_physics.overlapPoint({5, 30}, kAll), nullptr);           // above the slope
    EXPECT_EQ(m_physics.overlapArea({1, 20}, {10, 30}, kAll), nullptr);  // in the bounds, not in the shape
    auto& diamond = box("diamond", {100, 0}, {10, 10});
    diamond.transform().setLocalRotation(45);
    EXPECT_EQ(m_physics.overlapPoint({105.5f, 5.5f}, kAll), nullptr);  // a corner of the unrotated box
    EXPECT_NE(m_physics.overlapPoint({106.5f, 0}, kAll), nullptr);     // the rotated box reaches further out
}

TEST_F(Physics, TriggersCanBeLeftOutOfQueries) {
    box("coin", {0, 0}, {8, 8}, 0, true);
    EXPECT_NE(m_physics.overlapArea({-1, -1}, {1, 1}, kAll), nullptr);
    m_physics.queriesHitTriggers = false;
    EXPECT_EQ(m_physics.overlapArea({-1, -1}, {1, 1}, kAll), nullptr);
}

// Level geometry is built asleep with its static flag set, as a map builds it, and
// lands in the per-tile table; a mover lands in the grid. Both must answer alike.
GameObject& solid(const char* name, Vec2 centre, Vec2 size, bool isStatic, int layer = 0) {
    auto& o = GameObject::create(name, false);
    o.setLayer(layer);
    o.transform().setPosition({centre.x, centre.y, 0});
    o.addComponent<BoxCollider>(size).isStatic = isStatic;
    o.setActive(true);
    return o;
}

TEST(PhysicsTable, StaticTilesAndMoversAnswerAlikeOnCellLines) {
    for (bool isStatic : {true, false}) {
        TestWorld fresh;
        eng::Physics& ph = fresh.physics();
        // x 16..64, y 0..32: its edges lie on tile lines (16) and on grid cell lines (32, 64).
        solid("wall", {40, 16}, {48, 32}, isStatic);
        struct Case {
            const char* what;
            Vec2 a, b;
            bool hit;
        } cases[] = {
            {"against the right edge", {64, 4}, {80, 8}, false},
            {"one pixel into the right edge", {63, 4}, {80, 8}, true},
            {"resting on top", {20, 32}, {30, 40}, false},
            {"one pixel into the top", {20, 31}, {30, 40}, true},
            {"against the left edge", {0, 4}, {16, 8}, false},
            {"across the whole wall", {0, -8}, {96, 40}, true},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(ph.overlapArea(c.a, c.b, kAll) != nullptr, c.hit) << c.what << (isStatic ? " (static)" : "");
            // A box over several tiles and cells is listed once.
            EXPECT_EQ(ph.overlapAreaAll(c.a, c.b, kAll).size(), c.hit ? 1u : 0u) << c.what;
        }
        // A point on an edge is inside (points count the edge), just past it is not.
        EXPECT_NE(ph.overlapPoint({64, 32}, kAll), nullptr) << isStatic;
        EXPECT_NE(ph.overlapPoint({64, 10}, kAll), nullptr) << isStatic;
        EXPECT_NE(ph.overlapPoint({16, 0}, kAll), nullptr) << isStatic;
        EXPECT_EQ(ph.overlapPoint({64.5f, 10}, kAll), nullptr) << isStatic;
        EXPECT_EQ(ph.overlapPoint({40, 32.5f}, kAll), nullptr) << isStatic;
    }
}

TEST(PhysicsTable, ALayerChangeReachesTheNextQuery) {
    for (bool isStatic : {true, false}) {
        TestWorld fresh;
        eng::Physics& ph = fresh.physics();
        auto& o = solid("block", {8, 8}, {16, 16}, isStatic, 8);
        EXPECT_NE(ph.overlapArea({4, 4}, {12, 12}, eng::Layers::bit(8)), nullptr) << isStatic;
        o.setLayer(10);
        EXPECT_EQ(ph.overlapArea({4, 4}, {12, 12}, eng::Layers::bit(8)), nullptr) << isStatic;
        EXPECT_NE(ph.overlapArea({4, 4}, {12, 12}, eng::Layers::bit(10)), nullptr) << isStatic;
        // Asleep, the layer still changes; it counts again when the object wakes.
        o.setActive(false);
        o.setLayer(8);
        o.setActive(true);
        EXPECT_NE(ph.overlapArea({4, 4}, {12, 12}, eng::Layers::bit(8)), nullptr) << isStatic;
        EXPECT_EQ(ph.overlapArea({4, 4}, {12, 12}, eng::Layers::bit(10)), nullptr) << isStatic;
    }
}

// Moves are filed lazily: a query for solids between the movers' steps skips the
// filing, so each case here asks right after a move that could change its answer.
TEST(PhysicsTable, QueriesBetweenMovesSeeEveryMoveThatCanChangeTheirAnswer) {
    TestWorld world;
    eng::Physics& ph = world.physics();
    const uint32_t solids = eng::Layers::bit(8), actors = eng::Layers::bit(11);
    solid("ground", {0, 0}, {320, 16}, true, 8);
    auto& slab = solid("slab", {100, 100}, {16, 16}, true, 8);
    auto& walker = solid("walker", {0, 40}, {12, 16}, false, 11);
    ph.sync();
    // A static piece that moves after all leaves its tiles at once.
    slab.transform().translate(64, 0);
    EXPECT_EQ(ph.overlapArea({96, 96}, {104, 104}, solids), nullptr);
    EXPECT_EQ(ph.overlapArea({160, 96}, {168, 104}, solids), slab.getComponent<BoxCollider>());
    // A mover asked for by its own layer is found where it went, one step at a time,
    // over cell lines (every 32 px) and with its edges on them.
    for (float x = 0; x <= 100; x += 0.25f) {
        walker.transform().setPosition({x, 40, 0});
        EXPECT_NE(ph.overlapArea({x - 1, 39}, {x + 1, 41}, actors), nullptr) << x;
        EXPECT_EQ(ph.overlapArea({x + 6, 39}, {x + 9, 41}, actors), nullptr) << x;  // just past its right edge
        EXPECT_NE(ph.overlapArea({x + 5.5f, 39}, {x + 9, 41}, actors), nullptr) << x;
    }
    // Asking for solids while the mover stands in the ground's tiles finds the ground only.
    walker.transform().setPosition({0, 4, 0});
    EXPECT_EQ(ph.overlapArea({-2, 2}, {2, 6}, solids), ph.overlapAreaAll({-2, 2}, {2, 6}, solids).front());
    EXPECT_EQ(ph.overlapAreaAll({-2, 2}, {2, 6}, solids).size(), 1u);
    // A mover that joins an asked layer while its move is still unfiled is found where it is.
    walker.transform().setPosition({200, 60, 0});
    walker.setLayer(8);
    EXPECT_EQ(ph.overlapArea({198, 58}, {202, 62}, solids), walker.getComponent<BoxCollider>());
}

// Every probe an actor can make, answered as a walk over all colliders would: a
// small level of tiles on two layers (some boxes longer than a tile, one off the
// tile grid) with movers walking among them, asked with rectangles of every size,
// edges on tile lines or just off them, at the table's border and beyond it.
TEST(PhysicsTable, ProbesAnswerAsAWalkOverEveryColliderWould) {
    TestWorld world;
    eng::Physics& ph = world.physics();
    std::vector<eng::Collider*> all;
    auto keep = [&](GameObject& o) { all.push_back(o.getComponent<BoxCollider>()); };
    uint32_t seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 10; ++y)
            if (next(4) == 0) keep(solid("tile", {x * 16.0f + 8, y * 16.0f + 8}, {16, 16}, true, next(3) ? 8 : 9));
    keep(solid("ledge", {200, 100}, {80, 8}, true, 8));
    keep(solid("stone", {37, 171}, {10, 6}, true, 9));
    std::vector<GameObject*> movers;
    for (int i = 0; i < 6; ++i) {
        movers.push_back(&solid("mover", {next(384) * 1.0f, next(160) * 1.0f}, {12, 16}, false, i % 2 ? 11 : 8));
        keep(*movers.back());
    }
    const float edges[] = {0, 0.5f, 1, 5.9f, 8, 15.5f, 16, 16.5f, 31.9f, 32};
    for (int n = 0; n < 6000; ++n) {
        // Every so often the movers step, a pixel or two or a long way, across cell lines.
        if (n % 40 == 0)
            for (GameObject* m : movers) m->transform().translate(float(next(5) - 2) * (next(6) ? 1.0f : 17.0f), float(next(5) - 2));
        const float x = float(next(440) - 24) + edges[next(10)] * (next(2) ? 1 : -1);
        const float y = float(next(220) - 24) + edges[next(10)] * (next(2) ? 1 : -1);
        const float w = edges[next(10)] + float(next(3)) * 8, h = edges[next(10)] + float(next(3)) * 8;
        const uint32_t layers[] = {eng::Layers::bit(8), eng::Layers::bit(9), eng::Layers::bit(11),
                                   eng::Layers::bit(8) | eng::Layers::bit(9)};
        const uint32_t mask = layers[next(4)];
        const eng::Rect area{x, y, x + w, y + h};
        eng::Collider* expected = nullptr;
        for (eng::Collider* c : all)
            if ((mask >> c->gameObject().layer() & 1u) && c->overlapsRect(area) &&
                (!expected || c->colliderId() < expected->colliderId()))
                expected = c;
        ASSERT_EQ(ph.overlapArea({x, y}, {x + w, y + h}, mask), expected) << x << "," << y << " " << w << "x" << h;
    }
}

// Movers are kept twice: in the grid's cells and side by side per layer, a layer
// with few of them answered from its list. After each change a mover can go
// through (moves, a sleep and a wake, a collider turned off and on, a layer or
// trigger change, an object destroyed mid-frame, a crowd growing past what a list
// answers for and shrinking again) every query answers as a walk over all would.
TEST(PhysicsTable, MoversAnswerAsAWalkOverEveryColliderWouldThroughEveryChange) {
    TestWorld world;
    eng::Physics& ph = world.physics();
    const uint32_t solids = eng::Layers::bit(8), actors = eng::Layers::bit(11), crowd = eng::Layers::bit(14);
    std::vector<GameObject*> objects;
    for (int x = 0; x < 20; ++x) objects.push_back(&solid("tile", {x * 16.0f + 8, 8}, {16, 16}, true, 8));
    for (int i = 0; i < 4; ++i) objects.push_back(&solid("platform", {40.0f + 70 * i, 60}, {48, 16}, false, 8));
    for (int i = 0; i < 3; ++i) objects.push_back(&solid("actor", {30.0f + 90 * i, 30}, {12, 16}, false, 11));
    std::vector<GameObject*> walkers;  // the crowded layer, on both sides of a list's reach
    GameObject* leftTiles = nullptr;   // a static piece that moved: a mover from then on
    for (int i = 0; i < 14; ++i) {
        walkers.push_back(&solid("walker", {20.0f + 21 * i, 40.0f + 5 * (i % 4)}, {10, 10}, false, 14));
        objects.push_back(walkers.back());
    }
    uint32_t seed = 99;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    auto live = [&](GameObject* o) -> eng::Collider* {
        auto* c = o->getComponent<BoxCollider>();
        return c && !o->destroyed() && c->isActiveAndEnabled() ? c : nullptr;
    };
    auto check = [&](const char* what) {
        const uint32_t masks[] = {solids, actors, crowd, solids | actors | crowd, actors | crowd};
        for (int n = 0; n < 300; ++n) {
            const float x = float(next(360) - 20), y = float(next(110) - 10);
            const float w = float(next(50)) + 0.5f, h = float(next(30)) + 0.5f;
            const uint32_t mask = masks[next(5)];
            const eng::Rect area{x, y, x + w, y + h};
            std::vector<eng::Collider*> all, movers, atPoint;
            for (GameObject* o : objects) {
                eng::Collider* c = live(o);
                if (!c || !(mask >> o->layer() & 1u)) continue;
                if (c->overlapsRect(area)) all.push_back(c);
                if (c->overlapsRect(area) && (!c->isStatic || o == leftTiles)) movers.push_back(c);
                if (c->containsPoint({x, y})) atPoint.push_back(c);
            }
            auto byId = [](eng::Collider* a, eng::Collider* b) { return a->colliderId() < b->colliderId(); };
            std::sort(all.begin(), all.end(), byId);
            std::sort(movers.begin(), movers.end(), byId);
            std::sort(atPoint.begin(), atPoint.end(), byId);
            const std::string where = std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y);
            ASSERT_EQ(ph.overlapArea({x, y}, {x + w, y + h}, mask), all.empty() ? nullptr : all.front()) << where;
            ASSERT_EQ(ph.overlapAreaAll({x, y}, {x + w, y + h}, mask), all) << where;
            std::vector<eng::Collider*> found;
            ph.overlapMoversAll({x, y}, {x + w, y + h}, mask, found);
            ASSERT_EQ(found, movers) << where;
            ASSERT_EQ(ph.overlapPointAll({x, y}, mask), atPoint) << where;
        }
    };
    auto moveAll = [&] {
        for (GameObject* o : objects)
            if (o->name() != "tile") o->transform().translate(float(next(9) - 4) * (next(5) ? 1.0f : 11.0f), float(next(5) - 2));
    };
    check("as built");
    moveAll();
    check("after a move");
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"a platform asleep", [&] { objects[20]->setActive(false); }},
        {"the platform awake where it went", [&] { objects[20]->transform().translate(33, 7), objects[20]->setActive(true); }},
        {"an actor's collider off", [&] { objects[24]->getComponent<BoxCollider>()->setEnabled(false); }},
        {"the collider on again", [&] { objects[24]->getComponent<BoxCollider>()->setEnabled(true); }},
        {"an actor turned solid", [&] { objects[25]->setLayer(8); }},
        {"a platform turned actor", [&] { objects[21]->setLayer(11); }},
        {"a walker turned trigger", [&] { walkers[3]->getComponent<BoxCollider>()->isTrigger = true, world.step(1); }},
        {"the crowd past a list's reach", [&] {
             for (int i = 0; i < 6; ++i) {
                 walkers.push_back(&solid("walker", {25.0f + 40 * i, 50}, {10, 10}, false, 14));
                 objects.push_back(walkers.back());
             }
         }},
        {"a walker destroyed mid-frame", [&] { eng::destroy(*walkers[0]); }},
        {"after the frame", [&] { world.step(1); }},
        {"the crowd back within a list's reach", [&] {
             for (int i = 1; i < 6; ++i) walkers[size_t(i)]->setActive(false);
         }},
        {"a static piece that moves after all", [&] { objects[5]->transform().translate(3, 40), leftTiles = objects[5]; }},
    };
    for (const Change& c : changes) {
        c.apply();
        check(c.what);
        moveAll();
        check(c.what);
    }
}

TEST(PhysicsTable, MoversFarOffTheLevelAreStillFoundWhereTheyAre) {
    TestWorld world;
    eng::Physics& ph = world.physics();
    solid("ground", {0, 0}, {320, 16}, true);
    auto& faller = solid("faller", {0, 0}, {12, 16}, false);
    for (float y : {-5000.0f, -90000.0f, 80000.0f}) {
        faller.transform().setPosition({3000, y, 0});
        EXPECT_EQ(ph.overlapArea({2990, y - 2}, {3010, y + 2}, kAll), faller.getComponent<BoxCollider>()) << y;
        EXPECT_EQ(ph.overlapArea({2990, y + 40}, {3010, y + 60}, kAll), nullptr) << y;  // in the same far cells, not on it
        EXPECT_EQ(ph.overlapAreaAll({-200, -4}, {200, 4}, kAll).size(), 1u) << y;   // the ground alone
    }
}

TEST_F(Physics, TheFirstHitIsTheOldestColliderAndOneMayBeLeftOut) {
    auto& ground = solid("ground", {0, 0}, {64, 16}, true);
    auto& crate = solid("crate", {0, 0}, {16, 16}, false);
    auto& ledge = solid("ledge", {0, 0}, {32, 16}, true);
    const auto* g = ground.getComponent<BoxCollider>();
    const auto* c = crate.getComponent<BoxCollider>();
    EXPECT_EQ(m_physics.overlapArea({-2, -2}, {2, 2}, kAll), g);
    EXPECT_EQ(m_physics.overlapArea({-2, -2}, {2, 2}, kAll, g), c);
    EXPECT_EQ(m_physics.overlapArea({-2, -2}, {2, 2}, kAll, c), g);
    EXPECT_EQ(m_physics.overlapArea({20, -2}, {24, 2}, kAll, g), nullptr);  // only the ground reaches there
    std::vector<eng::Collider*> out{nullptr, nullptr, nullptr, nullptr};   // written over, not added to
    m_physics.overlapAreaAll({-2, -2}, {2, 2}, kAll, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2], ledge.getComponent<BoxCollider>());
}

TEST_F(Physics, RotatedStaticGeometryIsTestedByItsShape) {
    auto& diamond = GameObject::create("diamond", false);
    diamond.transform().setPosition({100, 0, 0});
    diamond.transform().setLocalRotation(45);
    diamond.addComponent<BoxCollider>(Vec2{10, 10}).isStatic = true;
    diamond.setActive(true);
    EXPECT_EQ(m_physics.overlapArea({105, 5}, {106, 6}, kAll), nullptr);  // in the bounds, off the shape
    EXPECT_NE(m_physics.overlapArea({106, -0.5f}, {106.8f, 0.5f}, kAll), nullptr);
    EXPECT_NE(m_physics.overlapPoint({106.5f, 0}, kAll), nullptr);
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
    m_world.step(2);
    EXPECT_EQ(coinLog.log, (std::vector<std::string>{"enter player", "stay player"}));
    EXPECT_EQ(playerLog.log, (std::vector<std::string>{"enter coin", "stay coin"}));
    player.transform().translate(8, 0);  // now only sharing an edge
    m_world.step(2);
    EXPECT_EQ(coinLog.log.back(), "exit player");
    EXPECT_EQ(coinLog.log.size(), 3u);
}

// Minds only objects tagged "Player", as an enemy does.
class PlayerContacts : public Contacts {
public:
    std::string_view contactTag() const override { return "Player"; }
};

TEST_F(Physics, ContactsAreKeptOnlyWhereAComponentWantsThem) {
    // A guard minding the player, a rock and a bush that hear nothing, all on one spot.
    auto& guard = box("guard", {0, 0}, {8, 8}, 0, true);
    auto& guardLog = guard.addComponent<PlayerContacts>();
    auto& rock = box("rock", {0, 0}, {8, 8}, 0, true);
    auto& bush = box("bush", {2, 0}, {8, 8}, 0, true);
    auto& bunny = box("bunny", {40, 0}, {8, 8});
    bunny.setTag("Player");
    m_world.step(2);
    EXPECT_TRUE(guardLog.log.empty());  // the rock is no business of the guard's
    bunny.transform().setPosition({2, 0, 0});
    m_world.step(2);
    EXPECT_EQ(guardLog.log, (std::vector<std::string>{"enter bunny", "stay bunny"}));
    // The rock takes the tag while touching: its contact with the guard starts then
    // (each step's calls go in the order the colliders were made).
    guardLog.log.clear();
    rock.setTag("Player");
    m_world.step(2);
    EXPECT_EQ(guardLog.log, (std::vector<std::string>{"enter rock", "stay bunny", "stay rock", "stay bunny"}));
    // A component hearing everything joins the bush: its contacts start then.
    auto& bushLog = bush.addComponent<Contacts>();
    m_world.step(1);
    EXPECT_EQ(bushLog.log, (std::vector<std::string>{"enter guard", "enter rock", "enter bunny"}));
    bushLog.log.clear();
    guardLog.log.clear();
    bunny.transform().setPosition({40, 0, 0});
    m_world.step(1);
    EXPECT_EQ(bushLog.log, (std::vector<std::string>{"exit bunny", "stay guard", "stay rock"}));
    // The bush's contact with the guard is kept for the bush, so the guard gets its calls too.
    EXPECT_EQ(guardLog.log, (std::vector<std::string>{"exit bunny", "stay rock", "stay bush"}));
}

class EnterOnly : public eng::Component {
public:
    std::vector<std::string> log;
    void onTriggerEnter(eng::Collider& o) override { log.push_back("enter " + o.gameObject().name()); }
};
class StayOnly : public eng::Component {
public:
    std::vector<std::string> log;
    void onTriggerStay(eng::Collider& o) override { log.push_back("stay " + o.gameObject().name()); }
};

// Contacts going on are told only to objects with a stay call; one that joins
// mid-contact hears it from the next step, beside the calls the others get.
TEST_F(Physics, AStayCallJoiningMidContactHearsItGoOn) {
    auto& coin = box("coin", {0, 0}, {8, 8}, 0, true);
    auto& coinEnter = coin.addComponent<EnterOnly>();
    auto& player = box("player", {0, 0}, {8, 8});
    auto& playerLog = player.addComponent<Contacts>();
    m_world.step(2);
    EXPECT_EQ(coinEnter.log, (std::vector<std::string>{"enter player"}));
    EXPECT_EQ(playerLog.log, (std::vector<std::string>{"enter coin", "stay coin"}));
    auto& coinStay = coin.addComponent<StayOnly>();
    m_world.step(2);
    EXPECT_EQ(coinStay.log, (std::vector<std::string>{"stay player", "stay player"}));
    EXPECT_EQ(coinEnter.log.size(), 1u);
    EXPECT_EQ(playerLog.log.size(), 4u);
}

TEST_F(Physics, TheMoversQueryLeavesOutTheStaticPieces) {
    auto& ground = GameObject::create("ground", false);
    ground.addComponent<BoxCollider>(Vec2{64, 16}).isStatic = true;
    ground.setActive(true);
    auto& crate = box("crate", {0, 4}, {8, 8});
    std::vector<eng::Collider*> found;
    m_physics.overlapMoversAll({-4, -8}, {4, 8}, kAll, found);
    EXPECT_EQ(found, (std::vector<eng::Collider*>{crate.getComponent<BoxCollider>()}));
    EXPECT_EQ(m_physics.overlapAreaAll({-4, -8}, {4, 8}, kAll).size(), 2u);
}

TEST_F(Physics, ContactsEndWhenAColliderGoesAwayAndPauseWithTime) {
    auto& coin = box("coin", {0, 0}, {8, 8}, 0, true);
    auto& player = box("player", {0, 0}, {8, 8});
    auto& playerLog = player.addComponent<Contacts>();
    m_world.step();
    eng::Time::setTimeScale(0);
    m_world.step(3);  // no physics while time stands still
    EXPECT_EQ(playerLog.log, (std::vector<std::string>{"enter coin"}));
    eng::Time::setTimeScale(1);
    eng::destroy(coin);
    m_world.step(2);
    EXPECT_EQ(playerLog.log, (std::vector<std::string>{"enter coin", "exit coin"}));
}

TEST_F(Physics, StaticGeometryReportsNoContactsWithItself) {
    auto& a = box("tiles a", {0, 0}, {16, 16}, 0, true);
    a.getComponent<BoxCollider>()->isStatic = true;
    auto& b = box("tiles b", {4, 0}, {16, 16});
    b.getComponent<BoxCollider>()->isStatic = true;
    auto& log = a.addComponent<Contacts>();
    m_world.step(2);
    EXPECT_TRUE(log.log.empty());
}

TEST_F(Physics, BodiesFallAndLandOnTheFloor) {
    box("floor", {0, 0}, {200, 16});
    auto& chick = box("chick", {0, 60}, {8, 8});
    auto& body = chick.addComponent<eng::Body>();
    m_world.step(120);
    EXPECT_TRUE(body.grounded());
    EXPECT_FLOAT_EQ(chick.transform().position().y, 12);  // resting on the floor's top at y = 8
    body.addImpulse({0, 150});
    m_world.step();
    EXPECT_GT(chick.transform().position().y, 12);
    m_world.step(120);
    EXPECT_FLOAT_EQ(chick.transform().position().y, 12);
}

}  // namespace
