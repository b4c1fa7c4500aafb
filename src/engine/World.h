#pragma once
// The running engine: scenes and their objects, the fixed frame loop, routines,
// scheduled calls, destruction and application notifications.
//
// One frame (step), always in this order:
//   1. time advances by 1/60 s of real time (scaled by the time scale)
//   2. input: the frame's button, axis, pointer and back-key state is taken
//   3. physics: bodies move, trigger contacts are diffed -> enter / stay / exit calls
//   4. first-frame calls (onStart) of every component not started yet, in creation order,
//      then every-frame calls (onUpdate) in creation order; objects made during this
//      pass get their onStart and first onUpdate next frame
//   5. routines waiting for scaled or real seconds or for the next frame are resumed
//   6. scheduled calls (invoke) that are due, by due time then by order of scheduling
//   7. after-frame calls (onAfterUpdate) in creation order
//   8. the frame is drawn (when a renderer is attached)
//   9. routines waiting for the end of the frame are resumed
//  10. destroyed objects are taken down (onDisable, onDestroy), a requested scene load runs
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace eng {

class Component;
class GameObject;
class Scene;
class Physics;

// A background scene load: progress climbs to 0.9 while loading and the scene
// switches in once loading is done and activation is allowed.
class SceneLoad {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowActivation = true;
    int buildIndex() const { return m_index; }

private:
    friend class World;
    int m_index = -1;
    int m_framesLeft = 0;
    float m_progress = 0;
    bool m_done = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();
    // Scenes built so far by every world: a new number means a new scene.
    static uint64_t scenesBuilt() { return s_scenesBuilt; }

    // Runs one frame of the fixed order above.
    void step();

    Scene& activeScene();
    Scene& keptScene();
    // Loads at the end of the current frame (or at once when no frame is running).
    void loadScene(int buildIndex);
    void loadScene(const std::string& name);
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    // Builds a scene now, outside the frame; used at start-up and by tests.
    void loadSceneNow(int buildIndex);
    Event<const Scene&>& sceneLoaded() { return m_sceneLoaded; }

    void pauseApp();
    void resumeApp();
    void quitApp();
    bool quitRequested() const { return m_quitRequested; }

    // Keeps a bound method's name for the run, so that scheduling a call to it
    // later (a pick-up taken mid-level) needs no memory.
    static void knowMethodName(std::string_view name);
    Physics& physics() { return *m_physics; }

    // Objects.
    GameObject& createObject(std::string name, bool active);
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    void destroy(GameObject& object, float delaySeconds = 0);
    void destroyImmediate(GameObject& object);
    void destroy(Component& component);
    void keepAcrossLoads(GameObject& object);
    void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = false);
    GameObject* findWithTag(const std::string& tag);
    std::vector<GameObject*> findAllWithTag(const std::string& tag);
    GameObject* find(const std::string& name);
    template <typename T>
    T* findObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        forEachObject([&](GameObject& o) { if (!found) found = o.template getComponent<T>(); }, includeInactive);
        return found;
    }
    template <typename T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        forEachObject([&](GameObject& o) { for (T* t : o.template getComponents<T>()) out.push_back(t); }, includeInactive);
        return out;
    }

    // Drawing and other per-frame hooks of the presentation layer.
    void setRenderHook(std::function<void()> hook) { m_renderHook = std::move(hook); }
    void setInputHook(std::function<void()> hook) { m_inputHook = std::move(hook); }

    // Engine side of components and routines.
    void registerComponent(Component& c);
    bool building() const { return m_building > 0; }
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(Component& owner, RoutineId id);
    void stopAllRoutines(Component& owner);
    void schedule(Component& owner, std::string_view name, float delay, float period);
    bool isScheduled(const Component& owner, std::string_view name) const;
    void cancelScheduled(Component& owner, std::string_view name);
    void cancelScheduled(Component& owner);

private:
    struct Invocation;
    struct DelayedDestroy;

    void runStarts();
    void runUpdates();
    void resumeRoutines(bool endOfFrame);
    void runScheduled();
    void runAfterUpdates();
    void cleanup();
    void takeDown(GameObject& object);
    // The routines and scheduled calls of components taken down are ended in one
    // pass after the take-down, not one pass for each component.
    void endRoutinesOfTakenDown();
    bool m_ownersTakenDown = false;
    void forgetComponent(Component& c);
    void compactComponents();
    void takeDownComponent(Component& c);
    void buryTakenDown();
    void destroyPending();
    void takeDownScene(Scene& scene);
    void compactScenes();
    void compactPasses();
    void sweepRoutines();
    // Ends every routine of a component; one taken down also lets go of them.
    void endRoutinesOf(Component& owner);
    void unloadActiveScene();
    void buildScene(int buildIndex);
    void cloneInto(const GameObject& original, GameObject& copy);

    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_kept;
    std::unique_ptr<Physics> m_physics;
    std::vector<Component*> m_components;  // creation order; null where destroyed
    bool m_componentHoles = false;         // a null among them, closed up at the end of the frame
    // The same in creation order, each list only with what its pass may still call;
    // closed up at the end of the frame.
    std::vector<Component*> m_unstarted, m_updating, m_afterUpdating;
    bool m_passesStale = false;  // one of them holds an entry compactPasses would take out
    std::vector<std::unique_ptr<RoutineEntry>> m_routines;
    std::vector<std::unique_ptr<RoutineEntry>> m_spareRoutines;  // ended, kept to be reused
    std::vector<Invocation> m_invocations;
    std::vector<std::pair<double, uint64_t>> m_due;  // this frame's due calls; kept to reuse its memory
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<GameObject*> m_pendingDestroy;
    std::vector<std::unique_ptr<GameObject>> m_graveyard;  // freed with their scene
    std::vector<std::shared_ptr<SceneLoad>> m_asyncLoads;
    Event<const Scene&> m_sceneLoaded;
    std::function<void()> m_renderHook, m_inputHook;
    int m_pendingScene = -1;
    static inline uint64_t s_scenesBuilt = 0;
    int m_building = 0;
    int m_resuming = 0;
    int m_walking = 0;   // walks over the objects in progress; the lists close up after them  // routines are running; their frames must not be freed now
    std::vector<GameObject*> m_buried;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    std::vector<Component*> m_pendingComponentDestroy;
    // What destroyPending and takeDown work through; kept to reuse their memory.
    std::vector<GameObject*> m_destroyBatch, m_takeDownAll, m_takeDownPending;
    std::vector<Component*> m_componentDestroyBatch;
    bool m_destroyingPending = false, m_takingDown = false;
    bool m_inFrame = false;
    bool m_quitRequested = false;
    uint64_t m_nextOrder = 1, m_nextRoutine = 1, m_nextObject = 1, m_nextInvoke = 1;
};

// Short forms used by game code.
inline GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr) {
    return World::current().instantiate(original, parent);
}
inline void destroy(GameObject& object, float delaySeconds = 0) { World::current().destroy(object, delaySeconds); }
inline void destroyImmediate(GameObject& object) { World::current().destroyImmediate(object); }
inline void keepAcrossLoads(GameObject& object) { World::current().keepAcrossLoads(object); }
template <typename T>
T* findObjectOfType(bool includeInactive = false) { return World::current().findObjectOfType<T>(includeInactive); }
template <typename T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) { return World::current().findObjectsOfType<T>(includeInactive); }

}  // namespace eng
