#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace eng {

GameObject::GameObject(std::string name) : m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() {
    m_transform.unlink();
    m_colliders.clear();
    m_components.clear();
}

GameObject& GameObject::create(std::string name, bool active) { return World::current().createObject(std::move(name), active); }

void GameObject::refreshHierarchy() {
    const Transform* parent = m_transform.parent();
    const bool now = m_active && (!parent || parent->gameObject().m_inHierarchy);
    if (now == m_inHierarchy) return;
    m_inHierarchy = now;
    for (Transform* child : m_transform.children()) child->gameObject().refreshHierarchy();
}

void GameObject::setTag(std::string tag) {
    m_tag = std::move(tag);
    // The physics keeps, beside each collider, whether some component minds its tag.
    if (!m_colliders.empty() && World::exists()) World::current().physics().tagChanged(*this);
}

void GameObject::setLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    // The physics keeps each collider's layer beside its box for the queries.
    if (!m_colliders.empty() && World::exists()) World::current().physics().layerChanged(*this);
}

void GameObject::setActive(bool active) {
    if (active == m_active || m_destroyed) return;
    if (active) {
        m_active = true;
        refreshHierarchy();
        if (m_live && activeInHierarchy() && !World::current().building()) activate();
    } else {
        if (m_live && activeInHierarchy()) deactivate();
        m_active = false;
        refreshHierarchy();
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_object = this;
    c.m_objectActive = &m_inHierarchy;
    if (auto* col = dynamic_cast<Collider*>(&c)) m_colliders.push_back(col);
    m_components.push_back(std::move(component));
    m_lookups.clear();
    if (c.m_hearsContacts && !m_colliders.empty() && World::exists()) World::current().physics().hearingChanged(*this);
    // Room for the types a component asks about when it wakes or updates, so that
    // an object waking mid-level does not grow its lookup list then.
    if (m_lookups.capacity() < kLookupsKept) m_lookups.reserve(kLookupsKept);
    if (!m_live) return;
    World& world = World::current();
    world.registerComponent(c);
    if (world.building() || !activeInHierarchy()) return;
    c.m_created = true;
    c.onCreate();
    if (c.m_enabled && !c.m_destroyed && !c.m_enabledCalled && activeInHierarchy()) {
        c.m_enabledCalled = true;
        c.onEnable();
    }
}

namespace {
// Calls `fn` for the children as they were when a wake or a sleep began (the calls
// may move them); a handful are copied to the stack, more to the heap.
template <typename Fn>
void forChildrenAsTheyWere(const std::vector<Transform*>& children, Fn fn) {
    constexpr size_t kOnStack = 16;
    if (children.size() <= kOnStack) {
        Transform* few[kOnStack];
        const size_t n = children.size();
        std::copy(children.begin(), children.end(), few);
        for (size_t i = 0; i < n; ++i) fn(few[i]);
        return;
    }
    const std::vector<Transform*> many = children;
    for (Transform* child : many) fn(child);
}
}  // namespace

void GameObject::activate() {
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (c->m_destroyed) continue;
        if (!c->m_created) {
            c->m_created = true;
            c->onCreate();
        }
        if (c->m_enabled && !c->m_enabledCalled && !c->m_destroyed && activeInHierarchy()) {
            c->m_enabledCalled = true;
            c->onEnable();
        }
    }
    forChildrenAsTheyWere(m_transform.children(), [this](Transform* child) {
        if (child->gameObject().m_active && activeInHierarchy()) child->gameObject().activate();
    });
}

void GameObject::deactivate() {
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (c->m_enabledCalled) {
            c->m_enabledCalled = false;
            c->onDisable();
        }
        c->stopAllRoutines();  // routines end when their object goes inactive
    }
    forChildrenAsTheyWere(m_transform.children(), [](Transform* child) {
        if (child->gameObject().m_active) child->gameObject().deactivate();
    });
}

}  // namespace eng
