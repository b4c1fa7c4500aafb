#pragma once
// A component is a piece of behaviour on a game object. The world calls its
// lifecycle hooks in the fixed frame order documented in World.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct RoutineEntry;

class Component {
public:
    Component() = default;
    Component(const Component&) = default;  // copies tuning fields; the copy is attached anew
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *m_object; }
    Transform& transform() const;
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in its hierarchy (read from the
    // object's own flag, inline: the frame's loops ask it of every component).
    bool isActiveAndEnabled() const { return m_enabled && !m_destroyed && m_objectActive && *m_objectActive; }

    // Lifecycle, all optional. The every-frame hooks below note when they run
    // as they are, so the world stops calling a hook that a component's class
    // does not have (an override must not call these two).
    virtual void onCreate() {}          // once, when the object is first active
    virtual void onEnable() {}
    virtual void onStart() {}           // once, before the first onUpdate
    virtual void onUpdate() { m_noUpdate = true; }          // every frame
    virtual void onAfterUpdate() { m_noAfterUpdate = true; }  // every frame, after routines and scheduled calls
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    // A component whose trigger calls react only to objects with one tag names it
    // here (a worm minds only the "Player"), so that the physics does not keep the
    // contacts of two objects that both ignore each other. It is asked when the
    // object's colliders join the physics and must not change. An object that
    // takes the tag while touching starts that contact then (an enter call).
    virtual std::string_view contactTag() const { return {}; }
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}
    // Reads ahead what the component will need when it wakes (files, parsed
    // content), so that a pooled object waking mid-level reads nothing then. Called
    // once for every component of a freshly built scene, active or not; it must
    // not change any state the game can see.
    virtual void preload() {}

    // A copy of this component for a copied object; components that live on
    // template objects derive from Copyable<T> to get one.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    // Routines. A routine stops when it ends, when stopped, or when its object
    // becomes inactive or is destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls by method name a fixed (scaled) time ahead; names are bound once.
    // Binding a name again replaces its function without allocating.
    void bindMethod(std::string_view name, std::function<void()> fn);
    void invoke(std::string_view name, float delaySeconds);
    void invokeRepeating(std::string_view name, float delaySeconds, float periodSeconds);
    bool isInvoking(std::string_view name) const;
    void cancelInvoke(std::string_view name);
    void cancelInvoke();

    bool hasMethod(const std::string& name) const;
    // Runs a bound method now (what a scheduled call does when it is due).
    void callMethod(const std::string& name);

private:
    friend class GameObject;
    friend class World;
    friend class Physics;
    GameObject* m_object = nullptr;
    const bool* m_objectActive = nullptr;  // the object's in-hierarchy flag, set with m_object
    bool m_enabled = true;
    // Whether its class has trigger calls of its own (worked out where it is made
    // with addComponent; a component attached otherwise counts as having them).
    bool m_hearsContacts = true;
    // The same for onTriggerStay alone: a contact that goes on is only delivered
    // to objects with a component that listens to it.
    bool m_hearsStay = true;
    bool m_created = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // onEnable ran and onDisable has not yet
    bool m_destroyed = false;
    size_t m_worldSlot = SIZE_MAX;  // where the world's list holds it (checked before use: a copy carries the original's)
    bool m_noUpdate = false, m_noAfterUpdate = false;  // the class has no such hook
    uint64_t m_order = 0;          // creation order
    // The first of the world's entries of the routines this component started and
    // the world has not yet swept, linked through the entries, so that stopping them
    // looks at no one else's (emptied when the component is registered: a copy
    // carries the original's).
    RoutineEntry* m_routineEntries = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> m_methods;
};

// Gives a component a clone() by its copy constructor.
template <typename T, typename Base = Component>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace eng
