#include "engine/Physics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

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
    c.m_wasTrigger = c.isTrigger;
    c.m_wasStatic = c.isStatic;
    m_all.push_back(&c);
    m_byId[c.m_id] = &c;
    if (c.isStatic && fitsTable(c)) {
        c.m_inTable = true;
        m_tabled.push_back(&c);
        m_tableDirty = true;
    } else {
        insert(c);
    }
    noteMoved(c);
}

void Physics::remove(Collider& c) {
    if (!c.m_registered) return;
    if (c.m_inTable) {
        std::erase(m_tabled, &c);
        c.m_inTable = false;
        m_tableDirty = true;
    } else {
        erase(c);
    }
    c.m_registered = false;
    std::erase(m_all, &c);
    std::erase(m_dirty, &c);
    c.m_dirty = false;
    if (c.m_moved) {
        std::erase(m_moved, &c);
        c.m_moved = false;
    }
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

void Physics::noteMoved(Collider& c) {
    if (c.m_moved) return;
    c.m_moved = true;
    m_moved.push_back(&c);
}

std::vector<Collider*>* Physics::cell(int x, int y, bool make) {
    const DenseCells& d = m_dense;
    if (x >= d.x0 && y >= d.y0 && x < d.x0 + d.w && y < d.y0 + d.h)
        return &m_dense.cells[size_t(y - d.y0) * size_t(d.w) + size_t(x - d.x0)];
    if (make) return &m_grid[cellKey(x, y)];
    auto it = m_grid.find(cellKey(x, y));
    return it == m_grid.end() ? nullptr : &it->second;
}

void Physics::insert(Collider& c) {
    const Rect& b = c.m_bounds;
    c.m_cellMinX = cellOf(b.minX, kCell);
    c.m_cellMinY = cellOf(b.minY, kCell);
    c.m_cellMaxX = cellOf(b.maxX, kCell);
    c.m_cellMaxY = cellOf(b.maxY, kCell);
    for (int x = c.m_cellMinX; x <= c.m_cellMaxX; ++x)
        for (int y = c.m_cellMinY; y <= c.m_cellMaxY; ++y) cell(x, y, true)->push_back(&c);
}

void Physics::erase(Collider& c) {
    for (int x = c.m_cellMinX; x <= c.m_cellMaxX; ++x)
        for (int y = c.m_cellMinY; y <= c.m_cellMaxY; ++y) {
            std::vector<Collider*>* v = cell(x, y, false);
            if (!v) continue;
            if (auto pos = std::find(v->begin(), v->end(), &c); pos != v->end()) {
                *pos = v->back();
                v->pop_back();
            }
        }
    c.m_cellMaxX = c.m_cellMinX - 1;
}

void Physics::fitGridTo(int x0, int y0, int x1, int y1) {
    const DenseCells& d = m_dense;
    if (d.x0 == x0 && d.y0 == y0 && d.w == x1 - x0 + 1 && d.h == y1 - y0 + 1) return;
    std::vector<Collider*> moving;
    for (Collider* c : m_all)
        if (!c->m_inTable) {
            erase(*c);
            moving.push_back(c);
        }
    m_grid.clear();
    m_dense.x0 = x0;
    m_dense.y0 = y0;
    m_dense.w = x1 - x0 + 1;
    m_dense.h = y1 - y0 + 1;
    m_dense.cells.assign(size_t(m_dense.w) * size_t(m_dense.h), {});
    for (Collider* c : moving) insert(*c);
}

namespace {
constexpr float kTableReach = 1.0e6f;             // pixels from the origin a tabled collider may reach
constexpr int64_t kMaxColliderTiles = 1 << 20;    // tiles one tabled collider may cover
constexpr int64_t kMaxTableTiles = int64_t(1) << 22;  // tiles the whole table may span
}  // namespace

bool Physics::fitsTable(const Collider& c) const {
    const Rect& b = c.m_bounds;
    if (!(b.minX >= -kTableReach && b.maxX <= kTableReach && b.minY >= -kTableReach && b.maxY <= kTableReach)) return false;
    const int64_t w = cellOf(b.maxX, kTile) - cellOf(b.minX, kTile) + 1, h = cellOf(b.maxY, kTile) - cellOf(b.minY, kTile) + 1;
    return w * h <= kMaxColliderTiles;
}

void Physics::rebuildTable() {
    m_tableDirty = false;
    StaticTable& t = m_table;
    t.w = t.h = 0;
    t.entries.clear();
    if (m_tabled.empty()) return;
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (const Collider* c : m_tabled) {
        x0 = std::min(x0, cellOf(c->m_bounds.minX, kTile));
        y0 = std::min(y0, cellOf(c->m_bounds.minY, kTile));
        x1 = std::max(x1, cellOf(c->m_bounds.maxX, kTile));
        y1 = std::max(y1, cellOf(c->m_bounds.maxY, kTile));
    }
    if (int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > kMaxTableTiles) {
        // Static pieces spread too far apart for one table: the grid takes them.
        for (Collider* c : m_tabled) {
            c->m_inTable = false;
            insert(*c);
        }
        m_tabled.clear();
        return;
    }
    t.x0 = x0;
    t.y0 = y0;
    t.w = x1 - x0 + 1;
    t.h = y1 - y0 + 1;
    // The movers' grid gets flat cells over the same ground and a margin round it.
    constexpr int kPerCell = int(kCell / kTile), kMargin = 8;
    fitGridTo(x0 / kPerCell - kMargin - 1, y0 / kPerCell - kMargin - 1, x1 / kPerCell + kMargin + 1, y1 / kPerCell + kMargin + 1);
    t.head.assign(size_t(t.w) * size_t(t.h), 0);
    for (Collider* c : m_tabled) {
        const int cx0 = cellOf(c->m_bounds.minX, kTile) - x0, cx1 = cellOf(c->m_bounds.maxX, kTile) - x0;
        const int cy0 = cellOf(c->m_bounds.minY, kTile) - y0, cy1 = cellOf(c->m_bounds.maxY, kTile) - y0;
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x) {
                uint32_t& head = t.head[size_t(y) * size_t(t.w) + size_t(x)];
                t.entries.push_back({c, head});
                head = uint32_t(t.entries.size());
            }
    }
}

void Physics::flushDirty() {
    if (m_dirty.empty()) return;
    for (Collider* c : m_dirty) {
        if (!c->m_registered || !c->m_dirty) continue;
        c->m_dirty = false;
        const Rect old = c->m_bounds;
        c->m_bounds = c->computeBounds();
        noteMoved(*c);
        const Rect& b = c->m_bounds;
        if (c->m_inTable) {
            if (b.minX == old.minX && b.minY == old.minY && b.maxX == old.maxX && b.maxY == old.maxY) continue;
            // A static collider that moves after all goes to the grid for good.
            std::erase(m_tabled, c);
            c->m_inTable = false;
            m_tableDirty = true;
            insert(*c);
            continue;
        }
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
    if (m_tableDirty) rebuildTable();
    ++m_stamp;
    const StaticTable& t = m_table;
    if (t.w > 0) {
        const int tx0 = std::max(cellOf(area.minX, kTile) - t.x0, 0), tx1 = std::min(cellOf(area.maxX, kTile) - t.x0, t.w - 1);
        const int ty0 = std::max(cellOf(area.minY, kTile) - t.y0, 0), ty1 = std::min(cellOf(area.maxY, kTile) - t.y0, t.h - 1);
        for (int y = ty0; y <= ty1; ++y)
            for (int x = tx0; x <= tx1; ++x)
                for (uint32_t e = t.head[size_t(y) * size_t(t.w) + size_t(x)]; e; e = t.entries[e - 1].next) {
                    Collider* c = t.entries[e - 1].collider;
                    if (c->m_stamp == m_stamp) continue;
                    c->m_stamp = m_stamp;
                    fn(*c);
                }
    }
    const int x0 = cellOf(area.minX, kCell), x1 = cellOf(area.maxX, kCell);
    const int y0 = cellOf(area.minY, kCell), y1 = cellOf(area.maxY, kCell);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            const std::vector<Collider*>* list = cell(x, y, false);
            if (!list) continue;
            for (Collider* c : *list) {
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
    // A collider whose trigger or static flag was changed has its contacts worked out again.
    for (Collider* c : m_all) {
        if (c->isTrigger == c->m_wasTrigger && c->isStatic == c->m_wasStatic) continue;
        c->m_wasTrigger = c->isTrigger;
        if (c->isStatic != c->m_wasStatic) {
            c->m_wasStatic = c->isStatic;
            if (c->m_inTable && !c->isStatic) {
                std::erase(m_tabled, c);
                c->m_inTable = false;
                m_tableDirty = true;
                insert(*c);
            }
        }
        noteMoved(*c);
    }
    flushDirty();
    // A pair where neither side moved or changed is as it was; the rest is asked again.
    std::vector<Pair>& now = m_now;
    now.clear();
    for (const Pair& p : m_contacts) {
        auto a = m_byId.find(p.first), b = m_byId.find(p.second);
        if (a != m_byId.end() && b != m_byId.end() && !a->second->m_moved && !b->second->m_moved) now.push_back(p);
    }
    for (Collider* c : m_moved) {
        forEachCandidate(c->m_bounds, [&](Collider& o) {
            if (&o == c || (c->isStatic && o.isStatic) || (!c->isTrigger && !o.isTrigger)) return;
            if (o.m_moved && o.m_id < c->m_id) return;  // the pair is found from the other side
            if (&o.gameObject() == &c->gameObject()) return;
            if (c->overlaps(o)) now.emplace_back(std::min(c->m_id, o.m_id), std::max(c->m_id, o.m_id));
        });
    }
    for (Collider* c : m_moved) c->m_moved = false;
    m_moved.clear();
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair>& before = m_before;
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
    if (m_lostContacts.empty() && m_byId.size() > m_all.size())
        std::erase_if(m_byId, [](const auto& kv) { return !kv.second->m_registered; });
}

void Physics::deliver(Collider& self, Collider& other, int kind) {
    GameObject& obj = self.gameObject();
    if (obj.destroyed() || !obj.activeInHierarchy()) return;
    // The calls may add components to the object: they go to the ones it had. The
    // list is this physics' own (kept to reuse its memory); a call that reaches back
    // in here gets one of its own.
    std::vector<Component*> local;
    std::vector<Component*>& targets = m_delivering == 0 ? m_targets : local;
    const size_t base = targets.size();
    for (auto& c : obj.components()) targets.push_back(c.get());
    ++m_delivering;
    for (size_t i = base; i < targets.size(); ++i) {
        Component* c = targets[i];
        if (!c->isActiveAndEnabled()) continue;
        if (kind == kEnter) c->onTriggerEnter(other);
        else if (kind == kStay) c->onTriggerStay(other);
        else c->onTriggerExit(other);
    }
    --m_delivering;
    targets.resize(base);
}

}  // namespace eng
