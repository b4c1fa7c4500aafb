// Order of lifecycle calls, objects made and destroyed mid-frame, scenes and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/testing/TestWorld.h"

using eng::GameObject;
using eng::testing::TestWorld;

namespace {

// One log shared by the probes, so the order of calls between different objects can be compared,
// which a log in each probe could not show. It is global and outlives a test, hence the clearing
// in SetUp().
std::vector<std::string> g_log;

// Writes every call it gets as "name:call".
class Probe : public eng::Copyable<Probe> {
public:
    explicit Probe(std::string n = "p") : name(std::move(n)) {}
    // Prefix of each log entry. It is copied along with the other fields, so a copied probe logs
    // under its template's name.
    std::string name;
    std::function<void(Probe&)> whenUpdated;
    int value = 0;

    void onCreate() override { rec("create"); }
    void onEnable() override { rec("enable"); }
    void onStart() override { rec("start"); }
    void onUpdate() override {
        rec("update");
        // Runs after the update is logged, so whatever the callback causes appears behind
        // "name:update". The test for empty matters because calling an empty std::function throws.
        if (whenUpdated) whenUpdated(*this);
    }
    void onAfterUpdate() override { rec("after"); }
    void onDisable() override { rec("disable"); }
    void onDestroy() override { rec("destroy"); }

private:
    void rec(const char* what) { g_log.push_back(name + ":" + what); }
};

// Returns the entries since the last call and empties the log, so each expectation covers one
// stretch of a test. Calling it without comparing the result drops the setup calls.
std::vector<std::string> take() {
    auto out = g_log;
    g_log.clear();
    return out;
}

using Log = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // Built anew for each test, as gtest makes a fresh fixture every time. GameObject::create() is
    // not handed a world, so this one has to exist before objects are made.
    TestWorld m_world;
};

TEST_F(Lifecycle, FrameOrderAcrossComponentsFollowsCreationOrder) {
    auto& a = GameObject::create("a");
    a.addComponent<Probe>("a");
    auto& b = GameObject::create("b");
    b.addComponent<Probe>("b");
    // Outside a frame, create and enable come as soon as the component is added, while start waits
    // for the next step. That is why each object's pair is complete before the next object's
    // begins.
    EXPECT_EQ(take(), (Log{"a:create", "a:enable", "b:create", "b:enable"}));
    m_world.step();
    // Each phase runs through both objects before the next phase begins: starts, then updates,
    // then after-frame calls.
    EXPECT_EQ(take(), (Log{"a:start", "b:start", "a:update", "b:update", "a:after", "b:after"}));
    m_world.step();
    EXPECT_EQ(take(), (Log{"a:update", "b:update", "a:after", "b:after"}));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    auto& maker = GameObject::create("maker").addComponent<Probe>("m");
    maker.whenUpdated = [](Probe& self) {
        self.whenUpdated = nullptr;
        GameObject::create("late").addComponent<Probe>("late");
    };
    m_world.step();
    // The late object wakes inside the maker's update, but gets neither a start nor an after-frame
    // call in this frame. Its start opens the next one, ahead of the maker's update.
    EXPECT_EQ(take(), (Log{"m:create", "m:enable", "m:start", "m:update", "late:create", "late:enable", "m:after"}));
    m_world.step();
    EXPECT_EQ(take(), (Log{"late:start", "m:update", "late:update", "m:after", "late:after"}));
}

TEST_F(Lifecycle, DestroyMidFrameTakesEffectAtTheEndOfTheFrame) {
    auto& victim = GameObject::create("victim");
    victim.addComponent<Probe>("v");
    auto& killer = GameObject::create("killer").addComponent<Probe>("k");
    m_world.step();
    take();
    killer.whenUpdated = [&](Probe& self) {
        self.whenUpdated = nullptr;
        eng::destroy(victim);
    };
    m_world.step();
    // The victim already had its update this frame; it still gets its after-frame call.
    EXPECT_EQ(take(), (Log{"v:update", "k:update", "v:after", "k:after", "v:disable", "v:destroy"}));
    m_world.step();
    EXPECT_EQ(take(), (Log{"k:update", "k:after"}));
    EXPECT_EQ(m_world.find("victim"), nullptr);
}

TEST_F(Lifecycle, DestroyedBeforeItsUpdateInTheSameFrameIsNotUpdatedAgain) {
    // Made before the victim so that it updates first. The victim's own update is then still to
    // come when it is destroyed, and must be dropped.
    auto& killer = GameObject::create("killer").addComponent<Probe>("k");
    auto& victim = GameObject::create("victim");
    victim.addComponent<Probe>("v");
    m_world.step();
    take();
    killer.whenUpdated = [&](Probe& self) {
        self.whenUpdated = nullptr;
        eng::destroyImmediate(victim);
    };
    m_world.step();
    // destroyImmediate() does not wait for the frame's end: disable and destroy land between the
    // killer's update and its after-frame call.
    EXPECT_EQ(take(), (Log{"k:update", "v:disable", "v:destroy", "k:after"}));
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
    auto& o = GameObject::create("o");
    o.addComponent<Probe>("o");
    eng::destroy(o, 0.5f);
    // The object outlasts 29 steps and is gone after 30, which fits a step of 1/60 s: 29 / 60 is
    // about 0.483, still short of 0.5, and 30 / 60 reaches it.
    m_world.step(29);
    EXPECT_NE(m_world.find("o"), nullptr);
    m_world.step(1);
    EXPECT_EQ(m_world.find("o"), nullptr);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivatingDoesNotCreateAgain) {
    auto& parent = GameObject::create("parent");
    parent.addComponent<Probe>("p");
    auto& child = GameObject::create("child");
    child.transform().setParent(&parent.transform());
    child.addComponent<Probe>("c");
    m_world.step();
    take();
    parent.setActive(false);
    // Switching off the parent reaches the child's component at once, without a step, and the
    // parent's call comes first.
    EXPECT_EQ(take(), (Log{"p:disable", "c:disable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    m_world.step();
    EXPECT_TRUE(take().empty());
    parent.setActive(true);
    EXPECT_EQ(take(), (Log{"p:enable", "c:enable"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    auto& o = GameObject::create("sleeper", false);
    o.addComponent<Probe>("s");
    // Adding a component to an inactive object does not wake it, so even its create call is held
    // back through this step.
    m_world.step();
    EXPECT_TRUE(take().empty());
    o.setActive(true);
    m_world.step();
    EXPECT_EQ(take(), (Log{"s:create", "s:enable", "s:start", "s:update", "s:after"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesButKeepsItsObject) {
    auto& p = GameObject::create("o").addComponent<Probe>("o");
    m_world.step();
    take();
    p.setEnabled(false);
    m_world.step();
    p.setEnabled(true);
    // The step in between left no "o:update", and coming back brings enable without a second
    // create.
    EXPECT_EQ(take(), (Log{"o:disable", "o:enable"}));
}

TEST_F(Lifecycle, CopiesOfTemplatesCarryFieldsAndWakeAsNewObjects) {
    // Inactive, so the template's own probe logs nothing and any entry must come from the copy.
    auto& tmpl = GameObject::create("coin", false);
    tmpl.setTag("Coin");
    tmpl.addComponent<Probe>("t").value = 7;
    auto& child = GameObject::create("shine", false);
    child.transform().setParent(&tmpl.transform());
    child.setActive(true);  // active itself, inactive through the template
    auto& copy = eng::instantiate(tmpl);
    EXPECT_TRUE(take().empty()) << "a copy of an inactive template stays asleep";
    copy.setActive(true);
    ASSERT_NE(copy.getComponent<Probe>(), nullptr);
    EXPECT_EQ(copy.getComponent<Probe>()->value, 7);
    EXPECT_EQ(copy.tag(), "Coin");
    ASSERT_EQ(copy.transform().children().size(), 1u);
    EXPECT_EQ(copy.transform().children()[0]->gameObject().name(), "shine");
    // These entries carry the template's "t" because the name was copied, but they belong to the
    // copy, which gets a create call of its own on activation.
    EXPECT_EQ(take(), (Log{"t:create", "t:enable"}));
    EXPECT_EQ(m_world.findAllWithTag("Coin").size(), 1u) << "the inactive template is not found";
}

TEST_F(Lifecycle, SceneObjectsAllExistBeforeAnyWakesUp) {
    // Starts at -1 so that a create call that never ran can be told from one that found no
    // objects.
    int seenAtCreate = -1;
    struct Counter : eng::Component {
        int* seen;
        explicit Counter(int* s) : seen(s) {}
        void onCreate() override { *seen = int(eng::World::current().findAllWithTag("Thing").size()); }
    };
    eng::SceneRegistry::add(200, "three", [&](eng::Scene&) {
        for (int i = 0; i < 3; ++i) {
            auto& o = GameObject::create("thing");
            o.setTag("Thing");
            // Placed on the first object, after its tag is set. Were objects woken as they are
            // made, it would count 1; waking after the whole scene is built gives 3.
            if (i == 0) o.addComponent<Counter>(&seenAtCreate);
        }
    });
    std::string loaded;
    m_world.sceneLoaded().add([&](const eng::Scene& s) { loaded = s.name(); });
    m_world.loadSceneNow(200);
    EXPECT_EQ(seenAtCreate, 3);
    EXPECT_EQ(loaded, "three");
    // The registry is reached through static calls, and the builder holds references to this
    // test's locals, so it is emptied before they go out of scope.
    eng::SceneRegistry::clear();
}

TEST_F(Lifecycle, KeptObjectsSurviveSceneLoadsAndSceneObjectsAreDestroyed) {
    eng::SceneRegistry::add(200, "a", [](eng::Scene&) { GameObject::create("local").addComponent<Probe>("local"); });
    eng::SceneRegistry::add(201, "b", [](eng::Scene&) {});
    m_world.loadSceneNow(200);
    auto& kept = GameObject::create("kept");
    kept.addComponent<Probe>("kept");
    // Made while scene "a" is active, so without this call it would be destroyed with "local" at
    // the next load.
    eng::keepAcrossLoads(kept);
    take();
    m_world.loadScene(201);  // outside a frame: at once
    EXPECT_EQ(take(), (Log{"local:disable", "local:destroy"}));
    EXPECT_EQ(m_world.activeScene().name(), "b");
    // Compares addresses: the same object must survive, not a copy of it.
    EXPECT_EQ(m_world.find("kept"), &kept);

    // Asked for during a frame, the load waits for the frame's end.
    auto& p = *kept.getComponent<Probe>();
    p.whenUpdated = [&](Probe& self) {
        self.whenUpdated = nullptr;
        m_world.loadScene(200);
        // Checked inside the update, right after the request: the old scene is still active, and
        // the switch shows once step() returns.
        EXPECT_EQ(m_world.activeScene().name(), "b");
    };
    m_world.step();
    EXPECT_EQ(m_world.activeScene().name(), "a");
    eng::SceneRegistry::clear();
}

TEST_F(Lifecycle, BackgroundLoadReportsProgressAndWaitsForActivation) {
    eng::SceneRegistry::add(200, "target", [](eng::Scene&) {});
    auto load = m_world.loadSceneAsync(200);
    load->allowActivation = false;
    m_world.step(10);
    EXPECT_FALSE(load->isDone());
    // With activation held back, progress stops at 0.9 however ready the scene is; a single step
    // after allowing it completes the load.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    load->allowActivation = true;
    m_world.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(m_world.activeScene().name(), "target");
    eng::SceneRegistry::clear();
}

// "Keep the first": a second singleton destroys itself when it wakes.
class Keeper : public eng::Component {
public:
    // Static, so it outlasts each test's world. onDestroy() has to reset it, or a later Keeper
    // would find a stale pointer and destroy itself.
    static Keeper* Instance;
    int id = 0;
    void onCreate() override {
        if (Instance && Instance != this) {
            eng::destroy(gameObject());
            // Leaves before the assignment below, so the newcomer cannot replace the first.
            return;
        }
        Instance = this;
    }
    void onDestroy() override {
        // The rejected second Keeper is destroyed too; without this comparison it would clear the
        // pointer to the first.
        if (Instance == this) Instance = nullptr;
    }
};
Keeper* Keeper::Instance = nullptr;

TEST_F(Lifecycle, SingletonKeepsTheFirstAndClearsItselfWhenDestroyed) {
    auto& first = GameObject::create("first").addComponent<Keeper>();
    GameObject::create("second").addComponent<Keeper>();
    m_world.step();
    EXPECT_EQ(Keeper::Instance, &first);
    EXPECT_EQ(m_world.findObjectsOfType<Keeper>().size(), 1u);
    eng::destroy(first.gameObject());
    // No step is needed in between, since destruction outside a frame happens at once.
    EXPECT_EQ(Keeper::Instance, nullptr);
}

TEST_F(Lifecycle, AppNotificationsReachActiveComponents) {
    struct App : eng::Component {
        std::vector<std::string> calls;
        void onAppPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
        void onAppQuit() override { calls.push_back("quit"); }
    };
    auto& a = GameObject::create("app").addComponent<App>();
    auto& off = GameObject::create("off", false).addComponent<App>();
    m_world.pauseApp();
    m_world.resumeApp();
    m_world.quitApp();
    EXPECT_EQ(a.calls, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(off.calls.empty());
    EXPECT_TRUE(m_world.quitRequested());
}

TEST_F(Lifecycle, TransformMovesWriteZeroAndChildrenFollowTheirParent) {
    auto& parent = GameObject::create("parent");
    parent.transform().setPosition({10, 20, 5});
    auto& child = GameObject::create("child");
    child.transform().setPosition({15, 20, 0});
    child.transform().setParent(&parent.transform());
    parent.transform().translate(3, -2);
    // The z of 5 given above reads back as 0 after the translate.
    EXPECT_EQ(parent.transform().position(), (eng::Vec3{13, 18, 0}));
    // Taking a parent kept the child at (15, 20), an offset of (5, 0), so it follows to 13 + 5 =
    // 18.
    EXPECT_EQ(child.transform().position().xy(), (eng::Vec2{18, 18}));
    parent.transform().setLocalScale({-1, 1, 1});  // mirroring by negative scale
    // The mirrored offset is -5, so x becomes 13 - 5 = 8.
    EXPECT_EQ(child.transform().position().xy(), (eng::Vec2{8, 18}));
    child.transform().setParent(&child.transform());  // refused: an object is not its own parent
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    parent.transform().setParent(&child.transform());  // refused: would make a loop
    EXPECT_EQ(parent.transform().parent(), nullptr);
}

}  // namespace

namespace {

TEST(EventTest, SubscribersMayLeaveOrRaiseAgainDuringARaise) {
    eng::Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the first subscriber, which captures it by reference; the real id is
    // filled in below, before anything is raised.
    eng::Event<int>::Id second = 0;
    e.add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Limits the nested raise to the outer call; without it the raise of 2 would raise again
        // without end.
        if (v == 1) {
            e.remove(second);
            e.raise(2);  // nested raise
        }
    });
    second = e.add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.add([&](int v) { calls.push_back("third " + std::to_string(v)); });
    e.raise(1);
    // The nested raise finishes before the outer one goes on, so "third 2" precedes "third 1". The
    // second subscriber, removed before its turn, hears neither.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "third 2", "third 1"}));
    EXPECT_EQ(e.size(), 2u);
}

}  // namespace

namespace {

TEST_F(Lifecycle, FindingWhileDestroyingVisitsEveryObjectOnce) {
    for (int i = 0; i < 6; ++i) GameObject::create("o" + std::to_string(i)).setTag("Crate");
    int visited = 0;
    // Outside a frame destruction is at once; the walk must not skip the next object.
    m_world.forEachObject([&](GameObject& o) {
        ++visited;
        eng::destroy(o);
    });
    EXPECT_EQ(visited, 6);
    EXPECT_TRUE(m_world.findAllWithTag("Crate").empty());
}

TEST_F(Lifecycle, SiblingOrderCanBeChanged) {
    auto& parent = GameObject::create("panel");
    std::vector<GameObject*> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(&GameObject::create(n));
        kids.back()->transform().setParent(&parent.transform());
    }
    // Indexes into kids follow creation, not sibling order. From a, b, c this gives b, c, a;
    // moving "c" to index 0 then gives c, a's old neighbour b, and a last.
    kids[0]->transform().setAsLastSibling();
    kids[2]->transform().setSiblingIndex(0);
    std::string order;
    for (auto* t : parent.transform().children()) order += t->gameObject().name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(kids[1]->transform().siblingIndex(), 1);
}

}  // namespace
