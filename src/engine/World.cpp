#include "engine/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"

namespace eng {
namespace {
World* g_current = nullptr;
// Waits are given in float seconds and time sums 1/60 steps in double: a wait of
// 0.1 s must end on frame 6, not miss it by the float's rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// A routine's entry is listed by the world (in start order, which is the order
// routines resume in) and by its owner (in any order). The owner lets go of it
// when the owner is taken down, so no entry points at a component's freed memory.
struct RoutineEntry {
    Component* owner = nullptr;
    RoutineEntry *ownerPrev = nullptr, *ownerNext = nullptr;  // the owner's list
    RoutineId id = 0;
    Routine routine;
    std::shared_ptr<RoutineState> state;
    bool dead = false;
};

// Method names of scheduled calls, kept once each for the whole run: a call
// scheduled again (a pooled fireball's every flight) then costs no allocation.
namespace {
// The returned pointer stays valid for the whole run, because an unordered_set does not move its
// elements when it grows. The transparent hash lets a string_view be looked up without building a
// string.
const std::string* internedName(std::string_view name) {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_set<std::string, Hash, std::equal_to<>> names;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return &*it;
}
}  // namespace

void World::knowMethodName(std::string_view name) { internedName(name); }

// seq identifies the call when runScheduled() looks it up again, and puts calls with the same due
// time in the order they were scheduled.
struct World::Invocation {
    Component* owner = nullptr;
    const std::string* name = nullptr;  // interned
    double due = 0;
    double period = -1;  // < 0: once
    uint64_t seq = 0;
    bool dead = false;
};

struct World::DelayedDestroy {
    GameObject* object = nullptr;
    uint64_t objectId = 0;
    double due = 0;
};

World::World() {
    assert(!g_current && "one world at a time");
    g_current = this;
    m_physics = std::make_unique<Physics>();
    m_active = std::make_unique<Scene>(-1, "");
    m_kept = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
    // Room for the calls a busy level has pending at once (pick-ups, fireballs),
    // so that scheduling one mid-run does not grow the lists.
    m_invocations.reserve(128);
    m_due.reserve(128);
    // The same for the lists that fill as routines end and objects die mid-level.
    m_spareRoutines.reserve(64);
    m_routines.reserve(64);
    // Routine entries and frames are ready ahead too, for the first routines of a
    // level that run at once (a jump's sound, a pick-up's fade).
    for (int i = 0; i < 16; ++i) {
        auto e = std::make_unique<RoutineEntry>();
        e->state = std::make_shared<RoutineState>();
        e->dead = true;
        m_spareRoutines.push_back(std::move(e));
    }
    Routine::keepFramesReady();
    m_buried.reserve(64);
    m_graveyard.reserve(256);
    for (auto* list : {&m_pendingDestroy, &m_destroyBatch, &m_takeDownAll, &m_takeDownPending}) list->reserve(32);
    m_pendingComponentDestroy.reserve(32);
    m_componentDestroyBatch.reserve(32);
    // The clocks are static and outlive a world, so a new one must start them again from zero with
    // no holds left over.
    Time::reset();
}

World::~World() {
    // Everything is taken down as on quitting (so singletons clear themselves), and
    // objects go before physics, since their colliders leave it as they go.
    ++m_resuming;
    // With m_resuming raised, sweepRoutines() returns at once, so routine entries last until they
    // are cleared below, after the callbacks have run.
    takeDownScene(*m_active);
    takeDownScene(*m_kept);
    --m_resuming;
    m_routines.clear();
    m_spareRoutines.clear();
    m_active.reset();
    m_kept.reset();
    m_graveyard.clear();
    m_deadComponents.clear();
    m_physics.reset();
    g_current = nullptr;
}

World& World::current() {
    assert(g_current && "no world");
    return *g_current;
}

bool World::exists() { return g_current != nullptr; }

Scene& World::activeScene() { return *m_active; }
Scene& World::keptScene() { return *m_kept; }

// ---- the frame -------------------------------------------------------------

void World::step() {
    // While this is set, destroy() and loadScene() only queue their work, and cleanup() does it at
    // the end of the frame.
    m_inFrame = true;
    Time::beginFrame(Time::kStep);
    if (m_inputHook) m_inputHook();
    // Physics does not step while time stands still, as a paused game expects.
    if (Time::deltaTime() > 0) m_physics->step(Time::deltaTime());
    runStarts();
    runUpdates();
    // This call serves the waits for a frame or a time. The second one, after drawing, serves only
    // EndOfFrame waits.
    resumeRoutines(false);
    runScheduled();
    runAfterUpdates();
    if (m_renderHook) m_renderHook();
    resumeRoutines(true);
    cleanup();
    m_inFrame = false;
}

void World::runStarts() {
    const size_t n = m_unstarted.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_unstarted[i];
        if (c->m_created && !c->m_started && c->isActiveAndEnabled()) {
            c->m_started = true;
            m_passesStale = true;
            c->onStart();
        }
    }
}

void World::runUpdates() {
    const size_t n = m_updating.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_updating[i];
        if (c->m_started && !c->m_noUpdate && c->isActiveAndEnabled()) {
            c->onUpdate();
            if (c->m_noUpdate) m_passesStale = true;
        }
    }
}

void World::runAfterUpdates() {
    const size_t n = m_afterUpdating.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_afterUpdating[i];
        if (c->m_started && !c->m_noAfterUpdate && c->isActiveAndEnabled()) {
            c->onAfterUpdate();
            if (c->m_noAfterUpdate) m_passesStale = true;
        }
    }
}

void World::compactPasses() {
    // Only after a component started, was destroyed or turned out to have no such
    // hook: the loops skip those anyway, the lists are only made shorter here.
    if (!m_passesStale) return;
    m_passesStale = false;
    // Destroyed components keep their memory until their scene goes, so their flags can be read here.
    std::erase_if(m_unstarted, [](Component* c) { return c->m_destroyed || c->m_started; });
    std::erase_if(m_updating, [](Component* c) { return c->m_destroyed || c->m_noUpdate; });
    std::erase_if(m_afterUpdating, [](Component* c) { return c->m_destroyed || c->m_noAfterUpdate; });
}

void World::resumeRoutines(bool endOfFrame) {
    const int64_t frame = Time::frameCount();
    const size_t n = m_routines.size();
    for (size_t i = 0; i < n; ++i) {
        // The entry is held by pointer, so it stays in place when a resumed routine starts others
        // and m_routines grows. Those new ones lie beyond n and are not looked at in this pass.
        RoutineEntry* e = m_routines[i].get();
        if (e->dead) continue;
        RoutineState& s = *e->state;
        bool ready = false;
        switch (s.kind) {
            case WaitKind::EndOfFrame: ready = endOfFrame; break;
            // The frame must be later than the stored one: with s.frame at 10, the wait ends on
            // frame 11 at the earliest, even if its time is already up.
            case WaitKind::NextFrame: ready = !endOfFrame && frame > s.frame; break;
            case WaitKind::Scaled: ready = !endOfFrame && frame > s.frame && Time::timeExact() >= s.until - kTimeSlack; break;
            case WaitKind::Realtime:
                ready = !endOfFrame && frame > s.frame && Time::realtimeSinceStartup() >= s.until - kTimeSlack;
                break;
            case WaitKind::None: break;
        }
        if (!ready) continue;
        // Cleared before the resume, so that a wait begun during it is not overwritten.
        s.kind = WaitKind::None;
        // Raised so that sweepRoutines() cannot destroy the routine that is running, for instance
        // when it calls loadSceneNow().
        ++m_resuming;
        s.leaf.resume();
        --m_resuming;
        if (s.done) e->dead = true;
    }
}

void World::runScheduled() {
    const double now = Time::timeExact() + kTimeSlack;
    auto& due = m_due;
    due.clear();
    for (auto& inv : m_invocations)
        if (!inv.dead && inv.due <= now) due.emplace_back(inv.due, inv.seq);
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const uint64_t seq = entry.second;
        auto it = std::find_if(m_invocations.begin(), m_invocations.end(), [&](const Invocation& i) { return i.seq == seq; });
        if (it == m_invocations.end() || it->dead) continue;
        Component* owner = it->owner;
        const std::string& name = *it->name;
        if (it->period >= 0) it->due += std::max(it->period, Time::kStep);
        else it->dead = true;
        if (owner && !owner->m_destroyed) owner->callMethod(name);
    }
    std::erase_if(m_invocations, [](const Invocation& i) { return i.dead; });
}

void World::cleanup() {
    // Delayed destruction that has come due.
    const double now = Time::timeExact() + kTimeSlack;
    for (auto it = m_delayedDestroys.begin(); it != m_delayedDestroys.end();) {
        if (it->due <= now) {
            GameObject* o = it->object;
            it = m_delayedDestroys.erase(it);
            if (!o->m_destroyed) m_pendingDestroy.push_back(o);
        } else {
            ++it;
        }
    }
    destroyPending();
    compactComponents();
    compactPasses();
    sweepRoutines();

    for (auto& load : m_asyncLoads) {
        if (load->m_framesLeft > 0) --load->m_framesLeft;
        load->m_progress = std::min(0.9f, 0.9f * (1.0f - float(load->m_framesLeft) / 3.0f));
        if (load->m_framesLeft == 0 && load->allowActivation && m_pendingScene < 0) {
            m_pendingScene = load->m_index;
            load->m_progress = 1;
            load->m_done = true;
        }
    }
    std::erase_if(m_asyncLoads, [](const std::shared_ptr<SceneLoad>& l) { return l->m_done; });

    if (m_pendingScene >= 0) {
        int index = m_pendingScene;
        m_pendingScene = -1;
        buildScene(index);
    }
}

void World::destroyPending() {
    // Destruction can destroy more; keep going until nothing is pending.
    // The outermost pass swaps the lists with kept ones, so that their memory is
    // used again; a pass begun from inside it (a callback destroying outside a
    // frame) has lists of its own.
    std::vector<GameObject*> ownObjects;
    std::vector<Component*> ownComps;
    const bool outer = !m_destroyingPending;
    std::vector<GameObject*>& objects = outer ? m_destroyBatch : ownObjects;
    std::vector<Component*>& comps = outer ? m_componentDestroyBatch : ownComps;
    struct Pass {
        bool& flag;
        bool was;
        ~Pass() { flag = was; }
    } pass{m_destroyingPending, m_destroyingPending};
    m_destroyingPending = true;
    while (!m_pendingDestroy.empty() || !m_pendingComponentDestroy.empty()) {
        objects.clear();
        objects.swap(m_pendingDestroy);
        for (GameObject* o : objects) takeDown(*o);
        endRoutinesOfTakenDown();
        objects.clear();
        comps.clear();
        comps.swap(m_pendingComponentDestroy);
        for (Component* c : comps) takeDownComponent(*c);
        comps.clear();
        buryTakenDown();
    }
}

void World::sweepRoutines() {
    if (m_resuming != 0) return;
    // Ended routines are destroyed in list order; their entries (and states no one
    // else holds) are kept for the next routine to start.
    size_t kept = 0;
    for (size_t i = 0; i < m_routines.size(); ++i) {
        std::unique_ptr<RoutineEntry>& e = m_routines[i];
        if (!e->dead) {
            if (kept != i) m_routines[kept] = std::move(e);
            ++kept;
            continue;
        }
        if (Component* owner = e->owner) {
            if (e->ownerPrev) e->ownerPrev->ownerNext = e->ownerNext;
            else owner->m_routineEntries = e->ownerNext;
            if (e->ownerNext) e->ownerNext->ownerPrev = e->ownerPrev;
            e->owner = nullptr;
        }
        e->ownerPrev = e->ownerNext = nullptr;
        e->routine = Routine();
        if (e->state.use_count() != 1) e->state.reset();
        m_spareRoutines.push_back(std::move(e));
    }
    m_routines.resize(kept);
}

// ---- objects ----------------------------------------------------------------

GameObject& World::createObject(std::string name, bool active) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    obj->m_id = m_nextObject++;
    // A new object has no parent yet, so its own flag is also its state in the hierarchy.
    obj->m_active = obj->m_inHierarchy = active;
    obj->m_live = true;
    obj->m_scene = m_active.get();
    GameObject& ref = *obj;
    m_active->m_objects.push_back(std::move(obj));
    return ref;
}

void World::registerComponent(Component& c) {
    c.m_order = m_nextOrder++;
    c.m_worldSlot = m_components.size();
    c.m_routineEntries = nullptr;
    m_components.push_back(&c);
    m_unstarted.push_back(&c);
    m_updating.push_back(&c);
    m_afterUpdating.push_back(&c);
    m_passesStale = true;
}

void World::cloneInto(const GameObject& original, GameObject& copy) {
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    copy.m_transform.setLocalPosition(original.m_transform.localPosition());
    copy.m_transform.setLocalRotation(original.m_transform.localRotation());
    copy.m_transform.setLocalScale(original.m_transform.localScale());
    ++m_building;  // the copy wakes up whole, after every component and child is in place
    for (auto& c : original.m_components) {
        if (c->m_destroyed) continue;
        auto dup = c->clone();
        if (!dup) {
            Log::warning("Copy of '" + original.name() + "' misses a component that cannot be copied");
            continue;
        }
        // The copy must go through its own life cycle, so flags that came over from the original
        // are reset before it is attached.
        dup->m_created = dup->m_started = dup->m_enabledCalled = dup->m_destroyed = false;
        dup->m_order = 0;
        copy.attach(std::move(dup));
    }
    for (Transform* child : original.m_transform.children()) {
        const GameObject& src = child->gameObject();
        if (src.m_destroyed) continue;
        GameObject& dup = createObject(src.m_name, src.m_active);
        // The world position is not kept, because cloneInto() then writes the original's local
        // values, which are relative to the copied parent.
        dup.m_transform.setParent(&copy.m_transform, false);
        cloneInto(src, dup);
    }
    --m_building;
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
    GameObject& copy = createObject(original.m_name + "(Clone)", original.m_active);
    if (parent) copy.m_transform.setParent(&parent->transform(), false);
    cloneInto(original, copy);
    // While building() is true the copy is not woken here; in a scene build, buildScene()
    // activates the roots once everything is in place.
    if (!building() && copy.activeInHierarchy()) copy.activate();
    return copy;
}

void World::destroy(GameObject& object, float delaySeconds) {
    if (object.m_destroyed) return;
    if (delaySeconds > 0) {
        // The delay counts in scaled time, so it stands still while the game is held. cleanup()
        // queues the object once the time has come.
        m_delayedDestroys.push_back({&object, object.m_id, Time::timeExact() + delaySeconds});
        return;
    }
    // An object is queued once, however often it is destroyed in a frame.
    if (std::find(m_pendingDestroy.begin(), m_pendingDestroy.end(), &object) == m_pendingDestroy.end())
        m_pendingDestroy.push_back(&object);
    if (!m_inFrame) destroyPending();
}

void World::destroyImmediate(GameObject& object) {
    if (object.m_destroyed) return;
    takeDown(object);
    endRoutinesOfTakenDown();
    buryTakenDown();
}

void World::destroy(Component& component) {
    if (component.m_destroyed) return;
    m_pendingComponentDestroy.push_back(&component);
    if (!m_inFrame) destroyPending();
}

void World::takeDownComponent(Component& c) {
    if (c.m_destroyed) return;
    if (c.m_enabledCalled) {
        c.m_enabledCalled = false;
        c.onDisable();
    }
    if (c.m_created) c.onDestroy();
    c.m_destroyed = true;
    stopAllRoutines(c);
    cancelScheduled(c);
    forgetComponent(c);
    GameObject& o = c.gameObject();
    o.componentsChanged();
    if (auto* col = dynamic_cast<Collider*>(&c)) {
        m_physics->remove(*col);
        std::erase(o.m_colliders, col);
    }
    for (auto& owned : o.m_components)
        if (owned.get() == &c) {
            m_deadComponents.push_back(std::move(owned));
            break;
        }
    std::erase(o.m_components, nullptr);
}

void World::forgetComponent(Component& c) {
    if (c.m_worldSlot < m_components.size() && m_components[c.m_worldSlot] == &c) {
        m_components[c.m_worldSlot] = nullptr;
    } else {
        auto it = std::find(m_components.begin(), m_components.end(), &c);
        if (it != m_components.end()) *it = nullptr;
    }
    c.m_worldSlot = SIZE_MAX;
    m_componentHoles = true;
    m_passesStale = true;
}

void World::compactComponents() {
    if (!m_componentHoles) return;
    m_componentHoles = false;
    std::erase(m_components, nullptr);
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->m_worldSlot = i;
}

void World::endRoutinesOfTakenDown() {
    if (!m_ownersTakenDown) return;
    m_ownersTakenDown = false;
    // An entry with an owner has one whose memory is kept: a taken-down owner's
    // memory is kept until it is buried, after this pass, which lets go of it.
    for (auto& e : m_routines)
        if (e->owner && e->owner->m_destroyed) endRoutinesOf(*e->owner);
    for (auto& i : m_invocations)
        if (!i.dead && i.owner->m_destroyed) i.dead = true;
}

void World::takeDown(GameObject& object) {
    if (object.m_destroyed) return;
    if (object.m_live && object.activeInHierarchy()) object.deactivate();
    // The outermost take-down keeps its lists' memory; one begun from a callback
    // inside it has lists of its own.
    std::vector<GameObject*> ownAll, ownPending;
    const bool outer = !m_takingDown;
    std::vector<GameObject*>& all = outer ? m_takeDownAll : ownAll;
    std::vector<GameObject*>& pending = outer ? m_takeDownPending : ownPending;
    struct Pass {
        bool& flag;
        bool was;
        ~Pass() { flag = was; }
    } pass{m_takingDown, m_takingDown};
    m_takingDown = true;
    all.clear();
    pending.clear();
    pending.push_back(&object);
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        if (o->m_destroyed) continue;
        all.push_back(o);
        for (Transform* child : o->m_transform.children()) pending.push_back(&child->gameObject());
    }
    for (GameObject* o : all) {
        o->m_destroyed = true;
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            if (c->m_destroyed) continue;
            if (c->m_created) c->onDestroy();
            c->m_destroyed = true;
            o->componentsChanged();
            m_ownersTakenDown = true;
            if (auto* col = dynamic_cast<Collider*>(c)) m_physics->remove(*col);
            forgetComponent(*c);
        }
        m_buried.push_back(o);
    }
    object.m_transform.setParent(nullptr, true);
}

// Moves taken-down objects out of their scenes. Their memory stays until the scene
// unloads, so a pointer kept by a script for the rest of the frame is still safe.
void World::buryTakenDown() {
    if (m_buried.empty()) return;
    // Sorted in place to be searched, so that burying needs no memory of its own.
    std::sort(m_buried.begin(), m_buried.end());
    const auto dead = [this](const GameObject* o) { return std::binary_search(m_buried.begin(), m_buried.end(), o); };
    for (Scene* scene : {m_active.get(), m_kept.get()}) {
        // Moving an object out leaves a null slot, which compactScenes() closes now or, during a
        // walk, when the outermost walk ends.
        for (auto& o : scene->m_objects)
            if (o && dead(o.get())) m_graveyard.push_back(std::move(o));
    }
    compactScenes();
    // Dropped here because the graveyard frees these objects at unload, and cleanup() would
    // otherwise read a dangling pointer when the delay ran out.
    std::erase_if(m_delayedDestroys, [&](const DelayedDestroy& d) { return dead(d.object); });
    m_buried.clear();
}

void World::keepAcrossLoads(GameObject& object) {
    // The whole tree moves, starting from its root, even when a child was passed in; a parent and
    // its children must outlive the same scene.
    GameObject* root = &object;
    while (root->m_transform.parent()) root = &root->m_transform.parent()->gameObject();
    std::vector<GameObject*> family{root};
    // The vector grows as it is walked, so the loop goes by index and reaches every generation
    // below the root.
    for (size_t i = 0; i < family.size(); ++i)
        for (Transform* child : family[i]->m_transform.children()) family.push_back(&child->gameObject());
    std::unordered_set<GameObject*> moving(family.begin(), family.end());
    for (auto& o : m_active->m_objects)
        if (o && moving.count(o.get())) {
            o->m_scene = m_kept.get();
            m_kept->m_objects.push_back(std::move(o));
        }
    compactScenes();
}

void World::forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    // The callback may make or destroy objects as it goes: objects made during the
    // walk are not visited, and the scenes' lists are not closed up until it ends.
    struct Walk {
        World& w;
        explicit Walk(World& world) : w(world) { ++w.m_walking; }
        ~Walk() {
            // Walks can be nested, and only the end of the outermost one closes the gaps.
            if (--w.m_walking == 0) w.compactScenes();
        }
    } walk(*this);
    const size_t counts[2] = {m_active->m_objects.size(), m_kept->m_objects.size()};
    for (int s = 0; s < 2; ++s) {
        for (size_t i = 0; i < counts[s]; ++i) {
            // Fetched again for each index, since the callback may replace the active scene. The
            // new list can be shorter than the count taken at the start, hence the check below.
            const auto& objects = (s == 0 ? m_active : m_kept)->m_objects;
            if (i >= objects.size()) break;
            GameObject* o = objects[i].get();
            if (!o || o->m_destroyed || (!includeInactive && !o->activeInHierarchy())) continue;
            fn(*o);
        }
    }
}

void World::compactScenes() {
    if (m_walking > 0) return;
    for (Scene* scene : {m_active.get(), m_kept.get()}) std::erase(scene->m_objects, nullptr);
}

GameObject* World::findWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    // The walk goes on after a match, but only the first is kept. The active scene is searched
    // before the kept one.
    forEachObject([&](GameObject& o) { if (!found && o.m_tag == tag) found = &o; });
    return found;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) { if (o.m_tag == tag) out.push_back(&o); });
    return out;
}

GameObject* World::find(const std::string& name) {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) { if (!found && o.m_name == name) found = &o; });
    return found;
}

// ---- scenes -----------------------------------------------------------------

void World::loadScene(int buildIndex) {
    if (!SceneRegistry::find(buildIndex)) {
        Log::warning("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    // Within a frame a later request replaces an earlier one, and only the last is built.
    if (m_inFrame) m_pendingScene = buildIndex;
    else buildScene(buildIndex);
}

void World::loadScene(const std::string& name) {
    const SceneEntry* e = SceneRegistry::findByName(name);
    if (!e) {
        Log::warning("Scene '" + name + "' is not in the build");
        return;
    }
    loadScene(e->buildIndex);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    load->m_index = buildIndex;
    load->m_framesLeft = 3;  // a few frames, so that loading screens get to show their progress
    if (!SceneRegistry::find(buildIndex)) {
        Log::warning("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
        // An unknown index gives a load that is already done, so code polling it does not wait
        // forever. It is not queued, so no scene change follows.
        load->m_done = true;
        return load;
    }
    m_asyncLoads.push_back(load);
    return load;
}

// Builds at once even in the middle of a frame, where loadScene() would wait for its end.
void World::loadSceneNow(int buildIndex) { buildScene(buildIndex); }

void World::takeDownScene(Scene& scene) {
    // Only roots are queued, as takeDown() reaches their children. A root that was already pending
    // is skipped the second time by its destroyed flag.
    for (auto& o : scene.m_objects)
        if (o && !o->m_transform.parent()) m_pendingDestroy.push_back(o.get());
    destroyPending();
}

void World::unloadActiveScene() {
    takeDownScene(*m_active);
    compactComponents();
    compactPasses();
    sweepRoutines();
    m_graveyard.clear();
    m_deadComponents.clear();
}

void World::buildScene(int buildIndex) {
    const SceneEntry* entry = SceneRegistry::find(buildIndex);
    if (!entry) {
        Log::warning("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    unloadActiveScene();
    ++s_scenesBuilt;
    m_active = std::make_unique<Scene>(entry->buildIndex, entry->name);
    // Every object of the scene exists, with its fields set, before any of them wakes up.
    ++m_building;
    if (entry->build) entry->build(*m_active);
    --m_building;
    // The roots are gathered first, because waking one may create objects and grow the scene's
    // list. It may also destroy a later root, which is why the flag is checked below.
    std::vector<GameObject*> roots;
    for (auto& o : m_active->m_objects)
        if (o && !o->m_transform.parent()) roots.push_back(o.get());
    for (GameObject* o : roots)
        if (!o->m_destroyed && o->m_active) o->activate();
    // The size is read on each turn, so components added by a preload() are reached too. Those of
    // objects kept across loads are in this list as well.
    for (size_t i = 0; i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && !c->m_destroyed) c->preload();
    m_sceneLoaded.raise(*m_active);
}

// ---- application ------------------------------------------------------------

void World::pauseApp() {
    // Walks a copy, since a callback may add components and move the vector's storage.
    std::vector<Component*> all(m_components.begin(), m_components.end());
    for (Component* c : all)
        if (c && c->isActiveAndEnabled()) c->onAppPause(true);
}

void World::resumeApp() {
    std::vector<Component*> all(m_components.begin(), m_components.end());
    for (Component* c : all)
        if (c && c->isActiveAndEnabled()) c->onAppPause(false);
}

void World::quitApp() {
    std::vector<Component*> all(m_components.begin(), m_components.end());
    for (Component* c : all)
        if (c && c->isActiveAndEnabled()) c->onAppQuit();
    // Quitting only tells the components and sets this flag; the objects are taken down in the
    // destructor.
    m_quitRequested = true;
}

// ---- routines and scheduled calls --------------------------------------------

RoutineId World::startRoutine(Component& owner, Routine routine) {
    if (!routine) return 0;
    std::unique_ptr<RoutineEntry> e;
    if (m_spareRoutines.empty()) {
        e = std::make_unique<RoutineEntry>();
    } else {
        e = std::move(m_spareRoutines.back());
        m_spareRoutines.pop_back();
        e->dead = false;
    }
    e->owner = &owner;
    e->ownerPrev = nullptr;
    e->ownerNext = owner.m_routineEntries;
    if (e->ownerNext) e->ownerNext->ownerPrev = e.get();
    owner.m_routineEntries = e.get();
    e->id = m_nextRoutine++;
    if (e->state) *e->state = RoutineState{};
    else e->state = std::make_shared<RoutineState>();
    e->routine = std::move(routine);
    e->routine.handle().promise().state = e->state;
    e->state->leaf = e->routine.handle();
    RoutineEntry& ref = *e;
    m_routines.push_back(std::move(e));
    // A routine runs at once up to its first wait.
    ++m_resuming;
    ref.state->leaf.resume();
    --m_resuming;
    if (ref.state->done) ref.dead = true;
    return ref.id;
}

void World::stopRoutine(Component& owner, RoutineId id) {
    for (RoutineEntry* e = owner.m_routineEntries; e; e = e->ownerNext)
        if (e->id == id) e->dead = true;
}

void World::stopAllRoutines(Component& owner) { endRoutinesOf(owner); }

void World::endRoutinesOf(Component& owner) {
    for (RoutineEntry* e = owner.m_routineEntries; e; e = e->ownerNext) e->dead = true;
    if (!owner.m_destroyed) return;
    for (RoutineEntry* e = owner.m_routineEntries; e;) {
        RoutineEntry* next = e->ownerNext;
        e->owner = nullptr;
        e->ownerPrev = e->ownerNext = nullptr;
        e = next;
    }
    owner.m_routineEntries = nullptr;
}

void World::schedule(Component& owner, std::string_view name, float delay, float period) {
    // A negative delay counts as 0. A delay of 0.5 at time 2.0 is due at 2.5, and a negative
    // period means the call happens once.
    m_invocations.push_back({&owner, internedName(name), Time::timeExact() + std::max(0.0f, delay), period, m_nextInvoke++, false});
}

bool World::isScheduled(const Component& owner, std::string_view name) const {
    return std::any_of(m_invocations.begin(), m_invocations.end(),
                       [&](const Invocation& i) { return !i.dead && i.owner == &owner && *i.name == name; });
}

// Marked and not erased, because runScheduled() may be in the middle of its calls. It skips a dead
// one and erases it after its loop.
void World::cancelScheduled(Component& owner, std::string_view name) {
    for (auto& i : m_invocations)
        if (i.owner == &owner && *i.name == name) i.dead = true;
}

void World::cancelScheduled(Component& owner) {
    for (auto& i : m_invocations)
        if (i.owner == &owner) i.dead = true;
}

}  // namespace eng
