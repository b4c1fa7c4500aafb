#pragma once
// A game object: name, tag, layer, active flag and transform, holding components.
// Objects belong to a scene (or to the kept-across-loads set) owned by the World.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace eng {

class Scene;

// One address per type: what a component lookup remembers instead of asking the
// type system again.
template <typename T>
inline constexpr char kTypeKey = 0;

// Whether a component class has a trigger call of its own (or a base between it
// and Component has): then its member's type names that class, not Component.
template <typename T>
inline constexpr bool kHasTriggerCalls = !std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)> ||
                                         !std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)> ||
                                         !std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider&)>;
template <typename T>
inline constexpr bool kHasTriggerStay = !std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)>;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Makes an object in the current scene (active unless told otherwise).
    static GameObject& create(std::string name, bool active = true);

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag);
    bool compareTag(const std::string& tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void setLayer(int layer);

    bool activeSelf() const { return m_active; }
    // Kept up to date when the object or an ancestor changes, so it costs nothing to ask.
    bool activeInHierarchy() const { return m_inHierarchy; }
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene* scene() const { return m_scene; }
    bool destroyed() const { return m_destroyed; }
    uint64_t id() const { return m_id; }

    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        c->m_hearsContacts = kHasTriggerCalls<T>;
        c->m_hearsStay = kHasTriggerStay<T>;
        attach(std::move(c));
        return ref;
    }
    // The first live component that is a T. The answer is remembered per type until
    // the object's components change, so asking every frame is cheap.
    template <typename T>
    T* getComponent() const {
        return static_cast<T*>(lookup<T>().found);
    }
    // Whether the object has more than one live T (then getComponents says which).
    template <typename T>
    bool hasSeveral() const {
        return lookup<T>().several;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) out.push_back(t);
        return out;
    }
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = getComponent<T>()) return t;
        for (auto* child : m_transform.children())
            if (auto* t = child->gameObject().template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_transform.parent() ? &o->m_transform.parent()->gameObject() : nullptr)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    void attach(std::unique_ptr<Component> component);
    const std::vector<Collider*>& colliders() const { return m_colliders; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class Collider;
    friend class Transform;
    void activate();    // runs onCreate/onEnable down the hierarchy
    // Works out the in-hierarchy flag again after this object or its parent changed.
    void refreshHierarchy();
    void componentsChanged() { m_lookups.clear(); }
    void deactivate();  // runs onDisable down the hierarchy

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_active = true;
    bool m_inHierarchy = true;  // active, and so is every ancestor
    bool m_destroyed = false;
    bool m_live = false;  // attached to the running world
    uint64_t m_id = 0;
    Scene* m_scene = nullptr;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<Collider*> m_colliders;
    static constexpr size_t kLookupsKept = 8;
    struct Lookup {
        const void* key;
        void* found;
        bool several;
    };
    template <typename T>
    const Lookup& lookup() const {
        const void* key = &kTypeKey<T>;
        for (const Lookup& l : m_lookups)
            if (l.key == key) return l;
        Lookup l{key, nullptr, false};
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) {
                if (l.found) {
                    l.several = true;
                    break;
                }
                l.found = t;
            }
        m_lookups.push_back(l);
        return m_lookups.back();
    }
    mutable std::vector<Lookup> m_lookups;
};

}  // namespace eng
