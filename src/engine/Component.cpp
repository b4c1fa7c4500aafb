/*
 * Runs a component's enable and disable hooks, and forwards its routines and timed calls to the
 * current world, which keeps them. Methods are bound by name in a small list on the component; the
 * world is handed only the name and the delay, and callMethod looks the function up when it runs.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace eng {

Transform& Component::transform() const { return m_object->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    // The new flag is already stored here; only the hooks are held back while the object is not
    // live, the component is destroyed or the world is still building.
    if (!m_object || !m_object->m_live || m_destroyed || World::current().building()) return;
    if (enabled && m_object->activeInHierarchy()) {
        // onCreate runs once in a component's life and before its first onEnable, so one that was
        // disabled from the start gets it here.
        if (!m_created) {
            m_created = true;
            onCreate();
        }
        if (!m_enabledCalled) {
            m_enabledCalled = true;
            onEnable();
        }
    } else if (!enabled && m_enabledCalled) {
        // Cleared before the hook, so that onEnable and onDisable stay paired even if onDisable
        // enables the component again.
        m_enabledCalled = false;
        onDisable();
    }
}

RoutineId Component::startRoutine(Routine routine) {
    if (!m_object || !m_object->activeInHierarchy()) {
        Log::warning("Routine not started: the object '" + (m_object ? m_object->name() : std::string("?")) + "' is inactive");
        // 0 tells the caller that nothing was started.
        return 0;
    }
    return World::current().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    if (World::exists()) World::current().stopRoutine(*this, id);
}

void Component::stopAllRoutines() {
    if (World::exists()) World::current().stopAllRoutines(*this);
}

void Component::bindMethod(std::string_view name, std::function<void()> fn) {
    for (auto& [n, f] : m_methods)
        if (n == name) {
            // Rebinding replaces the function in place, so each name has one entry and a later
            // call by that name runs the new function.
            f = std::move(fn);
            return;
        }
    m_methods.emplace_back(std::string(name), std::move(fn));
    World::knowMethodName(name);
}

// A period of -1 marks a call that does not repeat.
void Component::invoke(std::string_view name, float delaySeconds) { World::current().schedule(*this, name, delaySeconds, -1); }

void Component::invokeRepeating(std::string_view name, float delaySeconds, float periodSeconds) {
    World::current().schedule(*this, name, delaySeconds, periodSeconds);
}

bool Component::isInvoking(std::string_view name) const { return World::current().isScheduled(*this, name); }
void Component::cancelInvoke(std::string_view name) { World::current().cancelScheduled(*this, name); }
void Component::cancelInvoke() { World::current().cancelScheduled(*this); }

bool Component::hasMethod(const std::string& name) const {
    // A name bound to an empty function counts as not bound here, while callMethod finds its entry
    // and does nothing, without the warning.
    for (auto& [n, f] : m_methods)
        if (n == name && f) return true;
    return false;
}

void Component::callMethod(const std::string& name) {
    for (auto& [n, f] : m_methods)
        if (n == name) {
            if (f) f();
            return;
        }
    Log::warning("Trying to invoke method " + name + " on '" + (m_object ? m_object->name() : std::string("?")) +
                 "': no method of that name is bound");
}

}  // namespace eng
