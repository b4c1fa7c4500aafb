#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Body.h"
#include "engine/GameObject.h"

namespace eng {
namespace {

int cellOf(float v, float cell) {
    v = std::clamp(v, -1.0e7f, 1.0e7f);  // keeps absurd coordinates from overflowing the cell index
    return int(std::floor(v / cell));
}

enum ContactKind { kEnter, kStay, kExit };

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::add(Collider& c) {
    if (c.m_registered) return;
    c.m_registered = true;
    c.m_dirty = false;
    c.m_bounds = c.computeBounds();
    m_all.push_back(&c);
    m_byId[c.m_id] = &c;
    insert(c);
}

void Physics::remove(Collider& c) {
    if (!c.m_registered) return;
    erase(c);
    c.m_registered = false;
    std::erase(m_all, &c);
    std::erase(m_dirty, &c);
    c.m_dirty = false;
    // The other side of every contact still gets its exit call at the next step.
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        if (it->first == c.m_id || it->second == c.m_id) {
            m_lostContacts.push_back(*it);
            it = m_contacts.erase(it);
        } else {
            ++it;
        }
    }
    // The id stays known until the lost contacts are delivered; the memory stays
    // valid because destroyed objects are only freed with their scene.
}

void Physics::forget(Collider& c) {
    remove(c);
    m_byId.erase(c.m_id);
    std::erase_if(m_lostContacts, [&](const Pair& p) { return p.first == c.m_id || p.second == c.m_id; });
}

void Physics::addBody(Body& b) {
    if (std::find(m_bodies.begin(), m_bodies.end(), &b) == m_bodies.end()) m_bodies.push_back(&b);
}

void Physics::removeBody(Body& b) { std::erase(m_bodies, &b); }

void Physics::markDirty(GameObject& object) {
    for (Collider* c : object.colliders()) {
        if (c->m_registered && !c->m_dirty) {
            c->m_dirty = true;
            m_dirty.push_back(c);
        }
    }
}

void Physics::insert(Collider& c) {
    const Rect& b = c.m_bounds;
    c.m_cellMinX = cellOf(b.minX, kCell);
    c.m_cellMinY = cellOf(b.minY, kCell);
    c.m_cellMaxX = cellOf(b.maxX, kCell);
    c.m_cellMaxY = cellOf(b.maxY, kCell);
    for (int x = c.m_cellMinX; x <= c.m_cellMaxX; ++x)
        for (int y = c.m_cellMinY; y <= c.m_cellMaxY; ++y) m_grid[cellKey(x, y)].push_back(&c);
}

void Physics::erase(Collider& c) {
    for (int x = c.m_cellMinX; x <= c.m_cellMaxX; ++x)
        for (int y = c.m_cellMinY; y <= c.m_cellMaxY; ++y) {
            auto it = m_grid.find(cellKey(x, y));
            if (it == m_grid.end()) continue;
            auto& v = it->second;
            if (auto pos = std::find(v.begin(), v.end(), &c); pos != v.end()) {
                *pos = v.back();
                v.pop_back();
            }
        }
    c.m_cellMaxX = c.m_cellMinX - 1;
}

void Physics::flushDirty() {
    if (m_dirty.empty()) return;
    for (Collider* c : m_dirty) {
        if (!c->m_registered || !c->m_dirty) continue;
        c->m_dirty = false;
        c->m_bounds = c->computeBounds();
        const Rect& b = c->m_bounds;
        if (cellOf(b.minX, kCell) == c->m_cellMinX && cellOf(b.minY, kCell) == c->m_cellMinY &&
            cellOf(b.maxX, kCell) == c->m_cellMaxX && cellOf(b.maxY, kCell) == c->m_cellMaxY)
            continue;
        erase(*c);
        insert(*c);
    }
    m_dirty.clear();
}

template <typename Fn>
void Physics::forEachCandidate(const Rect& area, Fn&& fn) {
    flushDirty();
    ++m_stamp;
    const int x0 = cellOf(area.minX, kCell), x1 = cellOf(area.maxX, kCell);
    const int y0 = cellOf(area.minY, kCell), y1 = cellOf(area.maxY, kCell);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            auto it = m_grid.find(cellKey(x, y));
            if (it == m_grid.end()) continue;
            for (Collider* c : it->second) {
                if (c->m_stamp == m_stamp) continue;
                c->m_stamp = m_stamp;
                fn(*c);
            }
        }
}

bool Physics::accepts(const Collider& c, uint32_t layerMask) const {
    const int layer = c.gameObject().layer();
    if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) return false;
    return queriesHitTriggers || !c.isTrigger;
}

Collider* Physics::overlapArea(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask) {
    const Rect area = Rect::fromCorners(cornerA, cornerB);
    Collider* best = nullptr;
    // The lowest id wins so that "the first collider" is the same on every run.
    forEachCandidate(area, [&](Collider& c) {
        if ((!best || c.m_id < best->m_id) && accepts(c, layerMask) && c.overlapsRect(area)) best = &c;
    });
    return best;
}

std::vector<Collider*> Physics::overlapAreaAll(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask) {
    const Rect area = Rect::fromCorners(cornerA, cornerB);
    std::vector<Collider*> out;
    forEachCandidate(area, [&](Collider& c) {
        if (accepts(c, layerMask) && c.overlapsRect(area)) out.push_back(&c);
    });
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->m_id < b->m_id; });
    return out;
}

Collider* Physics::overlapPoint(Vec2 point, uint32_t layerMask) {
    auto all = overlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::overlapPointAll(Vec2 point, uint32_t layerMask) {
    std::vector<Collider*> out;
    forEachCandidate({point.x, point.y, point.x, point.y}, [&](Collider& c) {
        if (accepts(c, layerMask) && c.containsPoint(point)) out.push_back(&c);
    });
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->m_id < b->m_id; });
    return out;
}

Collider* Physics::overlapCollider(const Collider& shape, uint32_t layerMask) {
    Collider* best = nullptr;
    forEachCandidate(shape.bounds(), [&](Collider& c) {
        if (&c != &shape && (!best || c.m_id < best->m_id) && accepts(c, layerMask) && c.overlaps(shape)) best = &c;
    });
    return best;
}

void Physics::step(float dt) {
    stepBodies(dt);
    flushDirty();
    diffContacts();
}

void Physics::stepBodies(float dt) {
    if (dt <= 0) return;
    auto bodies = m_bodies;
    for (Body* b : bodies)
        if (std::find(m_bodies.begin(), m_bodies.end(), b) != m_bodies.end() && b->isActiveAndEnabled())
            b->simulate(gravity, dt);
}

void Physics::diffContacts() {
    std::vector<Pair> now;
    for (Collider* c : m_all) {
        if (c->isStatic) continue;
        forEachCandidate(c->m_bounds, [&](Collider& o) {
            if (&o == c || (!c->isTrigger && !o.isTrigger)) return;
            if (!o.isStatic && o.m_id < c->m_id) return;  // the pair is found from the other side
            if (&o.gameObject() == &c->gameObject()) return;
            if (c->overlaps(o)) now.emplace_back(std::min(c->m_id, o.m_id), std::max(c->m_id, o.m_id));
        });
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair> before;
    before.swap(m_contacts);
    m_contacts = now;
    std::vector<Pair> lost;
    lost.swap(m_lostContacts);

    auto call = [&](const Pair& p, int kind) {
        auto a = m_byId.find(p.first), b = m_byId.find(p.second);
        if (a == m_byId.end() || b == m_byId.end()) return;
        deliver(*a->second, *b->second, kind);
        deliver(*b->second, *a->second, kind);
    };
    for (const Pair& p : lost) call(p, kExit);
    for (const Pair& p : before)
        if (!std::binary_search(now.begin(), now.end(), p)) call(p, kExit);
    for (const Pair& p : now) {
        const bool still = std::binary_search(m_contacts.begin(), m_contacts.end(), p);
        if (!still) continue;  // a collider of the pair went away during an earlier call
        call(p, std::binary_search(before.begin(), before.end(), p) ? kStay : kEnter);
    }
    // Forget colliders that are gone and have no contacts left to report.
    if (m_lostContacts.empty())
        std::erase_if(m_byId, [](const auto& kv) { return !kv.second->m_registered; });
}

void Physics::deliver(Collider& self, Collider& other, int kind) {
    GameObject& obj = self.gameObject();
    if (obj.destroyed() || !obj.activeInHierarchy()) return;
    std::vector<Component*> targets;
    for (auto& c : obj.components()) targets.push_back(c.get());
    for (Component* c : targets) {
        if (!c->isActiveAndEnabled()) continue;
        if (kind == kEnter) c->onTriggerEnter(other);
        else if (kind == kStay) c->onTriggerStay(other);
        else c->onTriggerExit(other);
    }
}

}  // namespace eng
