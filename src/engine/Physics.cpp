#include "engine/Physics.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/Body.h"
#include "engine/GameObject.h"

namespace eng {
namespace {

using detail::cellOf;

// The last cell a box ending at `v` reaches into: a box whose edge lies on a cell
// line ends in the cell before it, since overlaps are strict. A query that also
// takes touching edges (a point on a box's edge) looks one cell further back.
inline int lastCellOf(float minV, float maxV, float cell) {
    const int first = cellOf(minV, cell), last = cellOf(maxV, cell);
    const float q = std::min(std::max(maxV, -1.0e7f), 1.0e7f) * (1.0f / cell);
    return last > first && q == float(last) ? last - 1 : last;
}

uint32_t layerBitOf(const GameObject& o) {
    const int layer = o.layer();
    return layer < 0 || layer > 31 ? 0u : 1u << layer;
}

enum ContactKind { Enter, Stay, Exit };

// Whether a filed box can answer a walk's area at all: every walk keeps only
// boxes that overlap it (a point query's, that touch it), and a filed box is its
// collider's bounds, so the rest are passed before their collider is stamped.
inline bool reaches(const Rect& b, const Rect& area, bool touching) {
    return touching ? b.minX <= area.maxX && area.minX <= b.maxX && b.minY <= area.maxY && area.minY <= b.maxY
                    : b.overlaps(area);
}

}  // namespace

// Room for the contacts and moved colliders of a busy level, so that the lists the
// step works through do not grow mid-run when a few more pairs touch at once.
Physics::Physics() {
    for (std::vector<Pair>* list : {&m_now, &m_before, &m_merged, &m_contacts, &m_lostContacts, &m_lostNow}) list->reserve(kPairsKept);
    m_moved.reserve(kPairsKept);
    m_dirty.reserve(kPairsKept);
    m_targets.reserve(64);  // the components a contact is delivered to
}
Physics::~Physics() = default;

void Physics::add(Collider& c) {
    if (c.m_registered) return;
    c.m_registered = true;
    c.m_dirty = false;
    c.m_transform = &c.gameObject().transform();
    c.m_bounds = c.computeBounds();
    c.m_exact = c.boundsAreShape();
    c.m_layerBit = layerBitOf(c.gameObject());
    c.m_wasTrigger = c.isTrigger;
    c.m_wasStatic = c.isStatic;
    m_all.push_back(&c);
    m_byId[c.m_id] = &c;
    listen(c);
    if (c.isStatic && fitsTable(c)) {
        c.m_inTable = true;
        m_tabled.push_back(&c);
        m_tableDirty = true;
        refreshSlowLayers();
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
        refreshSlowLayers();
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
    // One pass keeps the rest in order.
    size_t kept = 0;
    for (size_t i = 0; i < m_contacts.size(); ++i) {
        const Pair& p = m_contacts[i];
        if (p.a == &c || p.b == &c) m_lostContacts.push_back(p);
        else m_contacts[kept++] = p;
    }
    if (kept < m_contacts.size()) {
        m_contacts.resize(kept);
        ++m_contactCuts;
    }
    // The id stays known until the lost contacts are delivered; the memory stays
    // valid because destroyed objects are only freed with their scene.
}

void Physics::expect(Collider& c) {
    const bool fresh = m_byId.try_emplace(c.m_id, &c).second;
    // Room in its layer's list of movers too, should it wake as one.
    if (const uint32_t bit = layerBitOf(c.gameObject()); fresh && bit) {
        MoverList& l = m_movers[std::countr_zero(bit)];
        l.reserve(l.colliders.size() + 1);
    }
    if (m_all.capacity() < m_byId.size()) m_all.reserve(std::max(m_byId.size(), 2 * m_all.capacity()));
}

void Physics::forget(Collider& c) {
    remove(c);
    ++m_forgets;
    m_byId.erase(c.m_id);
    std::erase_if(m_lostContacts, [&](const Pair& p) { return p.first == c.m_id || p.second == c.m_id; });
}

void Physics::addBody(Body& b) {
    if (b.m_slot.at != SIZE_MAX) return;
    b.m_slot.at = m_bodies.size();
    m_bodies.push_back(&b);
}

void Physics::removeBody(Body& b) {
    if (b.m_slot.at == SIZE_MAX) return;
    m_bodies[b.m_slot.at] = nullptr;
    b.m_slot.at = SIZE_MAX;
    ++m_bodyHoles;
    if (m_bodyHoles > 64 && m_bodyHoles * 2 > m_bodies.size() && !m_steppingBodies) closeBodyHoles();
}

void Physics::closeBodyHoles() {
    if (m_bodyHoles == 0) return;
    std::erase(m_bodies, nullptr);
    for (size_t i = 0; i < m_bodies.size(); ++i) m_bodies[i]->m_slot.at = i;
    m_bodyHoles = 0;
}

void Physics::markDirty(GameObject& object) {
    for (Collider* c : object.colliders()) {
        if (c->m_registered && !c->m_dirty) {
            c->m_dirty = true;
            m_dirty.push_back(c);
            if (c->m_inTable) {
                m_dirtyTabled = true;
                refreshSlowLayers();
            }
        }
    }
}

void Physics::noteHearing(const Collider& c) {
    const uint32_t bit = c.m_layerBit;
    if (c.m_hearsAll) m_hearAllLayers |= bit;
    for (uint32_t t = c.m_tagBit; t; t &= t - 1) m_taggedLayers[std::countr_zero(t)] |= bit;
    for (uint32_t t = c.m_hearsTags; t; t &= t - 1) m_hearingLayers[std::countr_zero(t)] |= bit;
}

uint32_t Physics::heardLayers(const Collider& c) const {
    if (c.m_hearsAll) return ~0u;
    uint32_t layers = m_hearAllLayers;
    for (uint32_t t = c.m_hearsTags; t; t &= t - 1) layers |= m_taggedLayers[std::countr_zero(t)];
    for (uint32_t t = c.m_tagBit; t; t &= t - 1) layers |= m_hearingLayers[std::countr_zero(t)];
    return layers;
}

uint32_t Physics::heardTagBit(const std::string& tag) const {
    for (size_t i = 0; i < m_heardTags.size(); ++i)
        if (m_heardTags[i] == tag) return 1u << i;
    return 0;
}

// Grows what the collider's contacts are kept for to what its object's components
// want now; a collider that heard nothing before and does now has its contacts
// worked out again.
void Physics::listen(Collider& c) {
    const bool hearsAll = c.m_hearsAll;
    const uint32_t hearsTags = c.m_hearsTags, tagBit = c.m_tagBit;
    for (const auto& k : c.gameObject().components()) {
        if (!k->m_hearsContacts) continue;
        if (k->m_hearsStay) c.m_staysHeard = true;
        const std::string_view tag = k->contactTag();
        if (tag.empty()) {
            c.m_hearsAll = true;
            continue;
        }
        uint32_t bit = 0;
        for (size_t i = 0; i < m_heardTags.size() && !bit; ++i)
            if (m_heardTags[i] == tag) bit = 1u << i;
        if (!bit) {
            if (m_heardTags.size() == 32) {  // more tags than bits: such a component hears everything
                c.m_hearsAll = true;
                continue;
            }
            m_heardTags.emplace_back(tag);
            bit = 1u << (m_heardTags.size() - 1);
            for (Collider* o : m_all)
                if (o->gameObject().tag() == tag) {
                    o->m_tagBit |= bit;
                    noteHearing(*o);
                    noteMoved(*o);
                }
        }
        c.m_hearsTags |= bit;
    }
    c.m_tagBit |= heardTagBit(c.gameObject().tag());
    noteHearing(c);
    if (c.m_hearsAll != hearsAll || c.m_hearsTags != hearsTags || c.m_tagBit != tagBit) noteMoved(c);
}

void Physics::hearingChanged(GameObject& object) {
    for (Collider* c : object.colliders())
        if (c->m_registered) listen(*c);
}

void Physics::tagChanged(GameObject& object) {
    const uint32_t bit = heardTagBit(object.tag());
    if (!bit) return;
    for (Collider* c : object.colliders())
        if (c->m_registered && !(c->m_tagBit & bit)) {
            c->m_tagBit |= bit;
            noteHearing(*c);
            noteMoved(*c);
        }
}

void Physics::countGridLayer(uint32_t bit, int delta) {
    if (!bit) return;
    const int layer = std::countr_zero(bit);
    m_gridLayerCount[layer] += delta;
    if (m_gridLayerCount[layer] > 0) m_gridLayers |= bit;
    else m_gridLayers &= ~bit;
    const bool few = m_gridLayerCount[layer] > 0 && m_gridLayerCount[layer] <= kFewMovers;
    if (few && !(m_fewLayers & bit)) {
        // The boxes of a crowded layer's list are not kept up: brought up to date
        // as its list starts answering for it (movers still waiting to be filed
        // write theirs when they are).
        MoverList& l = m_movers[layer];
        for (size_t i = 0; i < l.colliders.size(); ++i) l.place(i, l.colliders[i]->m_bounds);
    }
    if (few) m_fewLayers |= bit;
    else m_fewLayers &= ~bit;
}

namespace {
constexpr float kNoEdge = __builtin_nanf("");  // a free lane: overlaps nothing
}

void Physics::MoverList::reserve(size_t n) {
    const size_t groups = (n + 3) / 4;
    if (colliders.capacity() >= groups * 4) return;
    const size_t room = (std::max(groups * 4, 2 * colliders.capacity()) + 3) / 4 * 4;
    colliders.reserve(room);
    triggers.reserve(room);
    for (std::vector<Lanes>* v : {&minX, &minY, &maxX, &maxY}) v->reserve(room / 4);
}

void Physics::MoverList::add(Collider& c) {
    const size_t i = colliders.size();
    if (i % 4 == 0) {
        reserve(i + 1);
        for (std::vector<Lanes>* v : {&minX, &minY, &maxX, &maxY}) v->push_back(Lanes{kNoEdge, kNoEdge, kNoEdge, kNoEdge});
    }
    c.m_listSlot = uint32_t(i);
    colliders.push_back(&c);
    triggers.push_back(c.isTrigger);
    place(i, c.m_bounds);
}

void Physics::MoverList::take(Collider& c) {
    const size_t i = c.m_listSlot, last = colliders.size() - 1;
    if (i != last) {
        Collider* moved = colliders[last];
        colliders[i] = moved;
        triggers[i] = triggers[last];
        minX[i / 4][i % 4] = minX[last / 4][last % 4];
        minY[i / 4][i % 4] = minY[last / 4][last % 4];
        maxX[i / 4][i % 4] = maxX[last / 4][last % 4];
        maxY[i / 4][i % 4] = maxY[last / 4][last % 4];
        moved->m_listSlot = uint32_t(i);
    }
    colliders.pop_back();
    triggers.pop_back();
    if (last % 4 == 0) {
        for (std::vector<Lanes>* v : {&minX, &minY, &maxX, &maxY}) v->pop_back();
    } else {
        place(last, {kNoEdge, kNoEdge, kNoEdge, kNoEdge});
    }
}

void Physics::layerChanged(GameObject& object) {
    for (Collider* c : object.colliders()) {
        if (!c->m_registered) continue;
        const uint32_t bit = layerBitOf(object);
        const bool filed = !c->m_inTable && c->m_cellMaxX >= c->m_cellMinX;
        if (filed) erase(*c);  // its nodes carry the layer
        c->m_layerBit = bit;
        noteHearing(*c);
        if (filed) insert(*c);
        if (c->m_inTable) m_tableDirty = true;  // the table's entries carry the layer too
    }
    refreshSlowLayers();
}

void Physics::cellInsert(int x, int y, Collider& c) {
    DenseCells& d = m_dense;
    if (!d.holds(x, y)) {
        if (m_gridMaxX < m_gridMinX) {
            m_gridMinX = m_gridMaxX = x;
            m_gridMinY = m_gridMaxY = y;
        }
        m_gridMinX = std::min(m_gridMinX, x);
        m_gridMaxX = std::max(m_gridMaxX, x);
        m_gridMinY = std::min(m_gridMinY, y);
        m_gridMaxY = std::max(m_gridMaxY, y);
        m_grid[cellKey(x, y)].push_back(&c);
        return;
    }
    uint32_t node;
    if (d.freeNodes) {
        node = d.freeNodes;
        d.freeNodes = d.nodes[node - 1].next;
    } else {
        d.nodes.push_back({});
        node = uint32_t(d.nodes.size());
    }
    const size_t cell = d.cellAt(x, y);
    d.nodes[node - 1] = {&c, d.head[cell], c.m_layerBit, c.isTrigger};
    d.head[cell] = node;
    d.layers[cell] |= c.m_layerBit;
}

void Physics::cellErase(int x, int y, Collider& c) {
    DenseCells& d = m_dense;
    if (!d.holds(x, y)) {
        auto it = m_grid.find(cellKey(x, y));
        if (it == m_grid.end()) return;
        std::vector<Collider*>& v = it->second;
        if (auto pos = std::find(v.begin(), v.end(), &c); pos != v.end()) {
            *pos = v.back();
            v.pop_back();
        }
        return;
    }
    const size_t cell = d.cellAt(x, y);
    for (uint32_t* link = &d.head[cell]; *link; link = &d.nodes[*link - 1].next) {
        DenseCells::Node& n = d.nodes[*link - 1];
        if (n.collider != &c) continue;
        const uint32_t node = *link;
        *link = n.next;
        n = {nullptr, d.freeNodes, 0, false};
        d.freeNodes = node;
        uint32_t layers = 0;
        for (uint32_t k = d.head[cell]; k; k = d.nodes[k - 1].next) layers |= d.nodes[k - 1].layerBit;
        d.layers[cell] = layers;
        return;
    }
}

void Physics::insert(Collider& c) {
    fileCells(c);
    if (c.m_layerBit) m_movers[std::countr_zero(c.m_layerBit)].add(c);
    countGridLayer(c.m_layerBit, +1);
}

void Physics::fileCells(Collider& c) {
    // Filed with some slack round the box, so that an actor stepping back and
    // forth near a cell line stays in the same cells.
    const Rect& b = c.m_bounds;
    c.m_cellMinX = cellOf(b.minX - kSlack, kCell);
    c.m_cellMinY = cellOf(b.minY - kSlack, kCell);
    c.m_cellMaxX = lastCellOf(b.minX - kSlack, b.maxX + kSlack, kCell);
    c.m_cellMaxY = lastCellOf(b.minY - kSlack, b.maxY + kSlack, kCell);
    c.m_cellSpan = {float(c.m_cellMinX) * kCell, float(c.m_cellMinY) * kCell, float(c.m_cellMaxX + 1) * kCell,
                    float(c.m_cellMaxY + 1) * kCell};
    int x0 = c.m_cellMinX, y0 = c.m_cellMinY, x1 = c.m_cellMaxX, y1 = c.m_cellMaxY;
    m_dense.clampRange(x0, y0, x1, y1);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) cellInsert(x, y, c);
}

void Physics::unfileCells(Collider& c) {
    int x0 = c.m_cellMinX, y0 = c.m_cellMinY, x1 = c.m_cellMaxX, y1 = c.m_cellMaxY;
    m_dense.clampRange(x0, y0, x1, y1);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) cellErase(x, y, c);
}

void Physics::erase(Collider& c) {
    if (c.m_cellMaxX < c.m_cellMinX) return;  // not in the grid
    unfileCells(c);
    if (c.m_layerBit) m_movers[std::countr_zero(c.m_layerBit)].take(c);
    countGridLayer(c.m_layerBit, -1);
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
    m_gridMinX = m_gridMinY = 0;
    m_gridMaxX = m_gridMaxY = -1;
    m_dense.x0 = x0;
    m_dense.y0 = y0;
    m_dense.w = x1 - x0 + 1;
    m_dense.h = y1 - y0 + 1;
    m_dense.head.assign(size_t(m_dense.w) * size_t(m_dense.h), 0);
    m_dense.layers.assign(size_t(m_dense.w) * size_t(m_dense.h), 0);
    m_dense.lowest = StaticTable::Lanes{float(x0), float(y0), float(x0), float(y0)};
    m_dense.highest = StaticTable::Lanes{float(x1), float(y1), float(x1), float(y1)};
    m_dense.nodes.clear();
    m_dense.freeNodes = 0;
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
    t.layers.clear();
    t.triggers.clear();
    for (uint32_t l = t.rowLayers; l; l &= l - 1) t.rows[std::countr_zero(l)].clear();
    t.rowLayers = 0;
    t.rowWords = 0;
    t.near.assign(4, 0);
    t.nearW = t.nearH = 2;
    t.lowest = StaticTable::Lanes{-1, -1, -1, -1};
    t.highest = StaticTable::Lanes{0, 0, 2, 2};
    t.firstX = t.firstY = -1;
    t.nearOrigin = t.firstY * t.nearW + t.firstX;
    refreshSlowLayers();
    if (m_tabled.empty()) return;
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (const Collider* c : m_tabled) {
        x0 = std::min(x0, cellOf(c->m_bounds.minX, kTile));
        y0 = std::min(y0, cellOf(c->m_bounds.minY, kTile));
        x1 = std::max(x1, lastCellOf(c->m_bounds.minX, c->m_bounds.maxX, kTile));
        y1 = std::max(y1, lastCellOf(c->m_bounds.minY, c->m_bounds.maxY, kTile));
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
    constexpr int kPerCell = int(kCell / kTile), kMargin = 32;  // a cell is 4 bytes: a wide margin is cheap
    fitGridTo(x0 / kPerCell - kMargin - 1, y0 / kPerCell - kMargin - 1, x1 / kPerCell + kMargin + 1, y1 / kPerCell + kMargin + 1);
    // Two passes: count each tile's entries, then place them after their tile's start.
    t.start.assign(size_t(t.w) * size_t(t.h) + 1, 0);
    auto forTiles = [&](const Collider* c, auto&& fn) {
        const Rect& b = c->m_bounds;
        const int cx0 = cellOf(b.minX, kTile) - x0, cx1 = lastCellOf(b.minX, b.maxX, kTile) - x0;
        const int cy0 = cellOf(b.minY, kTile) - y0, cy1 = lastCellOf(b.minY, b.maxY, kTile) - y0;
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x) fn(size_t(y) * size_t(t.w) + size_t(x));
    };
    for (const Collider* c : m_tabled) forTiles(c, [&](size_t tile) { ++t.start[tile + 1]; });
    for (size_t i = 1; i < t.start.size(); ++i) t.start[i] += t.start[i - 1];
    t.entries.resize(t.start.back());
    std::vector<uint32_t> fill(t.start.begin(), t.start.end() - 1);
    t.layers.assign(size_t(t.w) * size_t(t.h), 0);
    t.triggers.assign(size_t(t.w) * size_t(t.h), 0);
    for (Collider* c : m_tabled) {
        const StaticTable::Entry e{c->m_bounds, c->m_layerBit, c->m_exact, c->isTrigger, c->m_id, c};
        forTiles(c, [&](size_t tile) {
            t.entries[fill[tile]++] = e;
            t.layers[tile] |= e.layerBit;
            t.triggers[tile] |= uint8_t(e.trigger);
        });
    }
    t.rowWords = size_t(t.w + 63) / 64 + 1;
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x)
            for (uint32_t l = t.layers[size_t(y) * size_t(t.w) + size_t(x)]; l; l &= l - 1) {
                std::vector<uint64_t>& row = t.rows[std::countr_zero(l)];
                if (row.empty()) row.assign(t.rowWords * size_t(t.h), 0);
                row[size_t(y) * t.rowWords + size_t(x >> 6)] |= uint64_t(1) << (x & 63);
                t.rowLayers |= l & -l;
            }
    // Block (c, r) takes the tiles (c - 1, r - 1) to (c, r) of the table, so a
    // tile goes into the blocks (x, y) to (x + 1, y + 1).
    t.nearW = t.w + 2;
    t.nearH = t.h + 2;
    t.firstX = x0 - 1;
    t.firstY = y0 - 1;
    t.nearOrigin = t.firstY * t.nearW + t.firstX;
    t.lowest = StaticTable::Lanes{float(x0 - 1), float(y0 - 1), float(x0 - 1), float(y0 - 1)};
    t.highest = StaticTable::Lanes{float(x0 + t.w), float(y0 + t.h), float(x0 + t.w + 2), float(y0 + t.h + 2)};
    t.near.assign(size_t(t.nearW) * size_t(t.nearH), 0);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const uint32_t bits = t.layers[size_t(y) * size_t(t.w) + size_t(x)];
            if (!bits) continue;
            for (int r = y; r <= y + 1; ++r)
                for (int col = x; col <= x + 1; ++col) t.near[size_t(r) * size_t(t.nearW) + size_t(col)] |= bits;
        }
    refreshSlowLayers();
}

// A shape other than a plain box, or a box turned or under a parent, works its
// bounds out itself.
void Physics::shapeBounds(Collider& c) {
    c.m_bounds = c.computeBounds();
    c.m_exact = c.boundsAreShape();
}

// A box on an unrotated object without a parent gets its bounds straight from
// the object's position and scale, by the same sums the shape's own would make.
inline void Physics::newBounds(Collider& c) {
    const Transform& t = *c.m_transform;
    if (!c.m_isBox || t.parent() || t.localRotation() != 0) return shapeBounds(c);
    const Vec3 p = t.localPosition(), s = t.localScale();
    const Rect& b = c.m_box;
    c.m_bounds = Rect::fromCorners({b.minX * s.x + p.x, b.minY * s.y + p.y}, {b.maxX * s.x + p.x, b.maxY * s.y + p.y});
    c.m_exact = true;
}

void Physics::flushDirty() {
    if (m_dirty.empty()) return;
    m_dirtyTabled = false;
    Collider* const* dirty = m_dirty.data();
    const size_t n = m_dirty.size();
    for (size_t i = 0; i < n; ++i) {
        Collider* c = dirty[i];
        if (!c->m_registered || !c->m_dirty) continue;
        c->m_dirty = false;
        noteMoved(*c);
        if (c->m_inTable) {
            const Rect old = c->m_bounds;
            newBounds(*c);
            const Rect& b = c->m_bounds;
            if (b.minX == old.minX && b.minY == old.minY && b.maxX == old.maxX && b.maxY == old.maxY) continue;
            // A static collider that moves after all goes to the grid for good.
            std::erase(m_tabled, c);
            c->m_inTable = false;
            m_tableDirty = true;
            insert(*c);
            continue;
        }
        newBounds(*c);
        // A box still inside the ground of its cells stays filed in them.
        const Rect& b = c->m_bounds;
        const Rect& span = c->m_cellSpan;
        if (c->m_cellMaxX >= c->m_cellMinX && b.minX >= span.minX && b.minY >= span.minY && b.maxX <= span.maxX &&
            b.maxY <= span.maxY) {
            if (c->m_layerBit & m_fewLayers) m_movers[std::countr_zero(c->m_layerBit)].place(c->m_listSlot, b);
            continue;
        }
        if (c->m_cellMaxX < c->m_cellMinX) {
            insert(*c);
            continue;
        }
        // Off the ground of its cells: filed again, keeping its place in its list.
        unfileCells(*c);
        fileCells(*c);
        if (c->m_layerBit & m_fewLayers) m_movers[std::countr_zero(c->m_layerBit)].place(c->m_listSlot, b);
    }
    m_dirty.clear();
    refreshSlowLayers();
}

template <typename Fn>
void Physics::forEachCandidate(const Rect& area, Fn&& fn, uint32_t layerMask, bool triggersOnly, bool touching) {
    prepare();
    ++m_stamp;
    // Boxes are filed up to the last cell they overlap strictly; a query that
    // counts touching edges starts a cell further back.
    const int back = touching ? 1 : 0;
    const StaticTable& t = m_table;
    if (t.w > 0) {
        const int tx0 = std::max(cellOf(area.minX, kTile) - back - t.x0, 0), tx1 = std::min(cellOf(area.maxX, kTile) - t.x0, t.w - 1);
        const int ty0 = std::max(cellOf(area.minY, kTile) - back - t.y0, 0), ty1 = std::min(cellOf(area.maxY, kTile) - t.y0, t.h - 1);
        for (int y = ty0; y <= ty1; ++y)
            for (int x = tx0; x <= tx1; ++x) {
                const size_t tile = size_t(y) * size_t(t.w) + size_t(x);
                if (!(t.layers[tile] & layerMask) || (triggersOnly && !t.triggers[tile])) continue;
                for (uint32_t e = t.start[tile]; e < t.start[tile + 1]; ++e) {
                    const StaticTable::Entry& en = t.entries[e];
                    if (!(en.layerBit & layerMask) || (triggersOnly && !en.trigger) || !reaches(en.box, area, touching)) continue;
                    Collider* c = en.collider;
                    if (c->m_stamp == m_stamp) continue;
                    c->m_stamp = m_stamp;
                    fn(*c);
                }
            }
    }
    forEachMoverCandidate(area, fn, layerMask, triggersOnly, touching);
}

template <typename Fn>
void Physics::forEachListed(uint32_t layers, const Rect& area, bool touching, Fn&& fn) const {
    using Lanes = StaticTable::Lanes;
    using Halves = long long __attribute__((vector_size(16)));
    const Lanes aMinX = {area.minX, area.minX, area.minX, area.minX}, aMaxX = {area.maxX, area.maxX, area.maxX, area.maxX};
    const Lanes aMinY = {area.minY, area.minY, area.minY, area.minY}, aMaxY = {area.maxY, area.maxY, area.maxY, area.maxY};
    for (; layers; layers &= layers - 1) {
        const MoverList& l = m_movers[std::countr_zero(layers)];
        const size_t groups = l.minX.size();
        for (size_t g = 0; g < groups; ++g) {
            const auto hit = touching ? (l.minX[g] <= aMaxX) & (aMinX <= l.maxX[g]) & (l.minY[g] <= aMaxY) & (aMinY <= l.maxY[g])
                                      : (l.minX[g] < aMaxX) & (aMinX < l.maxX[g]) & (l.minY[g] < aMaxY) & (aMinY < l.maxY[g]);
            const Halves h = Halves(hit);
            if (!(h[0] | h[1])) continue;
            for (size_t k = 0; k < 4; ++k)
                if (hit[k]) fn(g * 4 + k, l);
        }
    }
}

template <typename Fn>
void Physics::forEachMoverCandidate(const Rect& area, Fn&& fn, uint32_t layerMask, bool triggersOnly, bool touching) {
    layerMask &= m_gridLayers;
    if (!layerMask) return;
    const int back = touching ? 1 : 0;
    int x0 = cellOf(area.minX, kCell) - back, x1 = cellOf(area.maxX, kCell);
    int y0 = cellOf(area.minY, kCell) - back, y1 = cellOf(area.maxY, kCell);
    m_dense.clampRange(x0, y0, x1, y1);
    layerMask &= layersNear(x0, y0, x1, y1);
    forEachListed(layerMask & m_fewLayers, area, touching, [&](size_t i, const MoverList& l) {
        if (!triggersOnly || l.triggers[i]) fn(*l.colliders[i]);
    });
    layerMask &= ~m_fewLayers;
    if (!layerMask) return;
    const DenseCells& d = m_dense;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            if (d.holds(x, y)) {
                const size_t cell = d.cellAt(x, y);
                if (!(d.layers[cell] & layerMask)) continue;
                for (uint32_t n = d.head[cell]; n; n = d.nodes[n - 1].next) {
                    const DenseCells::Node& node = d.nodes[n - 1];
                    if (!(node.layerBit & layerMask) || (triggersOnly && !node.trigger)) continue;
                    Collider* c = node.collider;
                    if (!reaches(c->m_bounds, area, touching) || c->m_stamp == m_stamp) continue;
                    c->m_stamp = m_stamp;
                    fn(*c);
                }
                continue;
            }
            if (!hashedMayHold(x, y)) continue;
            auto it = m_grid.find(cellKey(x, y));
            if (it == m_grid.end()) continue;
            for (Collider* c : it->second) {
                if (!(c->m_layerBit & layerMask) || (triggersOnly && !c->isTrigger)) continue;
                if (!reaches(c->m_bounds, area, touching) || c->m_stamp == m_stamp) continue;
                c->m_stamp = m_stamp;
                fn(*c);
            }
        }
}

uint32_t Physics::layersNear(int x0, int y0, int x1, int y1) const {
    const DenseCells& d = m_dense;
    if (d.w <= 0) return ~0u;  // no flat cells yet: the hashed ones are not summed up
    uint32_t layers = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) layers |= d.layers[d.cellAt(x, y)];
    return layers;
}

bool Physics::accepts(const Collider& c, uint32_t layerMask) const {
    const int layer = c.gameObject().layer();
    if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) return false;
    return queriesHitTriggers || !c.isTrigger;
}

// A registered collider's layer bit follows its object's layer (layerChanged), and
// once the index is prepared its bounds are the ones its shape tests first: both
// are read here, beside the stamp, so that most candidates near the area are
// turned down without reaching their object or their shape.
bool Physics::keeps(const Collider& c, const Rect& area, uint32_t layerMask) const {
    return (c.m_layerBit & layerMask) && (queriesHitTriggers || !c.isTrigger) && c.m_bounds.overlaps(area) && c.overlapsRect(area);
}

// The hot query of every actor's step. The lowest id wins so that "the first
// collider" is the same on every run; a collider met twice (it spans several
// tiles or cells) cannot change the lowest id, so nothing is stamped here.
void Physics::firstInTile(size_t tile, const Rect& area, uint32_t layerMask, const Collider* ignore, Collider*& best,
                          uint64_t& bestId) const {
    const StaticTable& t = m_table;
    if (!(t.layers[tile] & layerMask)) return;
    for (uint32_t e = t.start[tile], end = t.start[tile + 1]; e < end; ++e) {
        const StaticTable::Entry& en = t.entries[e];
        if (!(en.layerBit & layerMask) || en.id >= bestId || !en.box.overlaps(area) || en.collider == ignore) continue;
        if (!queriesHitTriggers && en.collider->isTrigger) continue;
        if (!en.exact && !en.collider->overlapsRect(area)) continue;
        best = en.collider;
        bestId = en.id;
    }
}

Collider* Physics::blockFirst(Rect area, uint32_t layerMask, const Collider* ignore) const {
    // The area lies in the two by two tiles from its low corner's (a corner left
    // of or below the table counts from the border); those past the table are empty.
    const StaticTable& t = m_table;
    const int tx = std::max(cellOf(area.minX, kTile) - t.x0, -1), ty = std::max(cellOf(area.minY, kTile) - t.y0, -1);
    Collider* best = nullptr;
    uint64_t bestId = UINT64_MAX;
    for (int y = std::max(ty, 0); y <= std::min(ty + 1, t.h - 1); ++y)
        for (int x = std::max(tx, 0); x <= std::min(tx + 1, t.w - 1); ++x)
            firstInTile(size_t(y) * size_t(t.w) + size_t(x), area, layerMask, ignore, best, bestId);
    return best;
}

Collider* Physics::firstOverlap(Rect area, uint32_t layerMask, const Collider* ignore) {
    // Moves not yet filed can only change the answer when they are movers on an
    // asked layer or a static piece leaving the table: an actor asking for solids
    // between the movers' steps does not file them one by one.
    if (m_tableDirty || m_dirtyTabled || (layerMask & m_gridLayers)) prepare();
    Collider* best = nullptr;
    uint64_t bestId = UINT64_MAX;
    const StaticTable& t = m_table;
    if (t.w > 0) {
        const int tx0 = std::max(cellOf(area.minX, kTile) - t.x0, 0), tx1 = std::min(cellOf(area.maxX, kTile) - t.x0, t.w - 1);
        const int ty0 = std::max(cellOf(area.minY, kTile) - t.y0, 0), ty1 = std::min(cellOf(area.maxY, kTile) - t.y0, t.h - 1);
        // Only the tiles holding an asked layer, from the rows of bits.
        if (const uint32_t layers = layerMask & t.rowLayers)
            for (int y = ty0; y <= ty1; ++y)
                for (int a = tx0; a <= tx1; a += 64)
                    for (uint64_t bits = t.rowBits(layers, size_t(y), a, tx1 - a + 1); bits; bits &= bits - 1)
                        firstInTile(size_t(y) * size_t(t.w) + size_t(a + std::countr_zero(bits)), area, layerMask, ignore, best, bestId);
    }
    if ((layerMask & m_gridLayers) && moversMayBeIn(area, layerMask)) firstMover(area, layerMask, ignore, best, bestId);
    return best;
}

bool Physics::moversMayBeIn(const Rect& area, uint32_t layerMask) const {
    const DenseCells& d = m_dense;
    if (d.w <= 0) return true;
    const StaticTable::IntLanes i = d.cellsOf(area.minX, area.minY, area.maxX, area.maxY);
    const int across = i[2] - i[0];
    if (across > 2 || i[3] - i[1] > 2) return true;
    uint32_t near = 0;
    for (int y = i[1]; y <= i[3]; ++y) {
        const uint32_t* row = d.layers.data() + size_t(y) * size_t(d.w);
        near |= row[i[0]] | row[i[0] + (across > 0)] | row[i[2]];
    }
    return near & layerMask;
}

Collider* Physics::firstMoverFrom(const Rect& area, uint32_t layerMask, const Collider* ignore, Collider* best) {
    prepare();
    // An area within two by two cells (an actor's probe) asks their layers first:
    // usually no mover on an asked layer is near, and that is the answer.
    if (const DenseCells& d = m_dense; d.w > 0) {
        const int x0 = std::clamp(cellOf(area.minX, kCell), d.x0, d.x0 + d.w - 1) - d.x0;
        const int x1 = std::clamp(cellOf(area.maxX, kCell), d.x0, d.x0 + d.w - 1) - d.x0;
        const int y0 = std::clamp(cellOf(area.minY, kCell), d.y0, d.y0 + d.h - 1) - d.y0;
        const int y1 = std::clamp(cellOf(area.maxY, kCell), d.y0, d.y0 + d.h - 1) - d.y0;
        if (x1 - x0 <= 1 && y1 - y0 <= 1) {
            const uint32_t* low = d.layers.data() + size_t(y0) * size_t(d.w);
            const uint32_t* high = d.layers.data() + size_t(y1) * size_t(d.w);
            if (!((low[x0] | low[x1] | high[x0] | high[x1]) & layerMask)) return best;
        }
    }
    uint64_t bestId = best ? best->m_id : UINT64_MAX;
    firstMover(area, layerMask, ignore, best, bestId);
    return best;
}

// The movers' part of a first-overlap query; the caller has prepared.
void Physics::firstMover(const Rect& area, uint32_t layerMask, const Collider* ignore, Collider*& best, uint64_t& bestId) {
    const bool triggers = queriesHitTriggers;
    auto consider = [&](Collider* c) {
        if (c->m_id >= bestId || c == ignore) return;
        if (!triggers && c->isTrigger) return;
        if (!c->m_exact && !c->overlapsRect(area)) return;
        best = c;
        bestId = c->m_id;
    };
    int x0 = cellOf(area.minX, kCell), x1 = cellOf(area.maxX, kCell);
    int y0 = cellOf(area.minY, kCell), y1 = cellOf(area.maxY, kCell);
    m_dense.clampRange(x0, y0, x1, y1);
    layerMask &= m_gridLayers & layersNear(x0, y0, x1, y1);
    forEachListed(layerMask & m_fewLayers, area, false, [&](size_t i, const MoverList& l) { consider(l.colliders[i]); });
    layerMask &= ~m_fewLayers;
    if (!layerMask) return;
    const DenseCells& d = m_dense;
    auto considerFiled = [&](Collider* c) {
        if ((c->m_layerBit & layerMask) && c->m_bounds.overlaps(area)) consider(c);
    };
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            if (d.holds(x, y)) {
                const size_t cell = d.cellAt(x, y);
                if (!(d.layers[cell] & layerMask)) continue;
                for (uint32_t n = d.head[cell]; n; n = d.nodes[n - 1].next) {
                    const DenseCells::Node& node = d.nodes[n - 1];
                    if (node.layerBit & layerMask) considerFiled(node.collider);
                }
                continue;
            }
            if (!hashedMayHold(x, y)) continue;
            auto it = m_grid.find(cellKey(x, y));
            if (it == m_grid.end()) continue;
            for (Collider* c : it->second) considerFiled(c);
        }
}

std::vector<Collider*> Physics::overlapAreaAll(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask) {
    std::vector<Collider*> out;
    overlapAreaAll(cornerA, cornerB, layerMask, out);
    return out;
}

void Physics::overlapAreaAll(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask, std::vector<Collider*>& out) {
    const Rect area = Rect::fromCorners(cornerA, cornerB);
    out.clear();
    forEachCandidate(
        area, [&](Collider& c) {
            if (keeps(c, area, layerMask)) out.push_back(&c);
        },
        layerMask);
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->m_id < b->m_id; });
}

void Physics::overlapMoversAll(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask, std::vector<Collider*>& out) {
    const Rect area = Rect::fromCorners(cornerA, cornerB);
    out.clear();
    prepare();
    ++m_stamp;
    forEachMoverCandidate(
        area, [&](Collider& c) {
            if (keeps(c, area, layerMask)) out.push_back(&c);
        },
        layerMask, false, false);
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->m_id < b->m_id; });
}

Collider* Physics::overlapPoint(Vec2 point, uint32_t layerMask) {
    auto all = overlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::overlapPointAll(Vec2 point, uint32_t layerMask) {
    std::vector<Collider*> out;
    forEachCandidate(
        {point.x, point.y, point.x, point.y},
        [&](Collider& c) {
            if (accepts(c, layerMask) && c.containsPoint(point)) out.push_back(&c);
        },
        layerMask, false, true);
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->m_id < b->m_id; });
    return out;
}

void Physics::step(float dt) {
    stepBodies(dt);
    flushDirty();
    diffContacts();
}

void Physics::stepBodies(float dt) {
    if (dt <= 0) return;
    // Bodies that join during the step move from the next one; those that leave are skipped.
    m_steppingBodies = true;
    const size_t n = m_bodies.size();
    for (size_t i = 0; i < n; ++i)
        if (Body* b = m_bodies[i]; b && b->isActiveAndEnabled()) b->simulate(gravity, dt);
    m_steppingBodies = false;
    closeBodyHoles();
}

void Physics::diffContacts() {
    // A collider whose trigger or static flag was changed has its contacts worked out again.
    for (Collider* c : m_all) {
        if (c->isTrigger == c->m_wasTrigger && c->isStatic == c->m_wasStatic) continue;
        if (c->isTrigger != c->m_wasTrigger) {
            // The grid's nodes and the table's entries carry the flag.
            if (c->m_inTable) m_tableDirty = true;
            else if (c->m_cellMaxX >= c->m_cellMinX) {
                erase(*c);
                insert(*c);
            }
        }
        c->m_wasTrigger = c->isTrigger;
        if (c->isStatic != c->m_wasStatic) {
            c->m_wasStatic = c->isStatic;
            if (c->m_inTable && !c->isStatic) {
                std::erase(m_tabled, c);
                c->m_inTable = false;
                m_tableDirty = true;
                refreshSlowLayers();
                insert(*c);
            }
        }
        noteMoved(*c);
    }
    flushDirty();
    // A pair where neither side moved or changed is as it was; the rest is asked
    // again. The kept pairs stay in order, the new ones are sorted on their own and
    // merged in. A pair neither side's components want is not kept at all.
    std::vector<Pair>& found = m_now;
    found.clear();
    for (const Pair& p : m_contacts)
        if (!p.a->m_moved && !p.b->m_moved) found.push_back(p);
    const size_t kept = found.size();
    for (Collider* c : m_moved) {
        const uint32_t layers = heardLayers(*c);
        if (!layers) continue;  // nothing near could want a contact with it
        forEachCandidate(
            c->m_bounds,
            [&](Collider& o) {
                // The bounds first: most candidates filed near do not reach the box.
                if (&o == c || !c->m_bounds.overlaps(o.m_bounds)) return;
                if ((c->isStatic && o.isStatic) || (!c->isTrigger && !o.isTrigger)) return;
                if (o.m_moved && o.m_id < c->m_id) return;  // the pair is found from the other side
                if (!heard(*c, o) || &o.gameObject() == &c->gameObject()) return;
                // Two plain boxes overlap as their bounds do; other shapes are tested edge by edge.
                if (!(c->m_exact && o.m_exact) && !c->overlaps(o)) return;
                if (c->m_id < o.m_id) found.push_back({c->m_id, o.m_id, c, &o});
                else found.push_back({o.m_id, c->m_id, &o, c});
            },
            layers, !c->isTrigger);
    }
    for (Collider* c : m_moved) c->m_moved = false;
    m_moved.clear();
    std::sort(found.begin() + std::ptrdiff_t(kept), found.end());
    std::vector<Pair>& now = m_merged;
    now.clear();
    std::merge(found.begin(), found.begin() + std::ptrdiff_t(kept), found.begin() + std::ptrdiff_t(kept), found.end(),
               std::back_inserter(now));
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair>& before = m_before;
    before.swap(m_contacts);
    m_contacts = now;
    std::vector<Pair>& lost = m_lostNow;  // the lists keep their memory from step to step
    lost.clear();
    lost.swap(m_lostContacts);

    // The calls may take colliders out (their pairs leave m_contacts) or free one
    // (it leaves the ids): only then are the lists asked again.
    const uint64_t cuts = m_contactCuts, forgets = m_forgets;
    auto call = [&](const Pair& p, int kind) {
        if (m_forgets != forgets && (!m_byId.count(p.first) || !m_byId.count(p.second))) return;
        // A side with no component of its own for a contact going on has nothing to be told.
        if (kind != Stay || p.a->m_staysHeard) deliver(*p.a, *p.b, kind);
        if (kind != Stay || p.b->m_staysHeard) deliver(*p.b, *p.a, kind);
    };
    for (const Pair& p : lost) call(p, Exit);
    size_t j = 0;
    for (const Pair& p : before) {
        while (j < now.size() && now[j] < p) ++j;
        if (j == now.size() || !(now[j] == p)) call(p, Exit);
    }
    size_t k = 0;
    for (const Pair& p : now) {
        // A collider of the pair went away during an earlier call.
        if (m_contactCuts != cuts && !std::binary_search(m_contacts.begin(), m_contacts.end(), p)) continue;
        while (k < before.size() && before[k] < p) ++k;
        call(p, k < before.size() && before[k] == p ? Stay : Enter);
    }
    // A collider put to sleep keeps its id here (a pooled fireball waking again
    // then adds nothing); its memory going takes it out (forget).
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
        if (kind == Enter) c->onTriggerEnter(other);
        else if (kind == Stay) c->onTriggerStay(other);
        else c->onTriggerExit(other);
    }
    --m_delivering;
    targets.resize(base);
}

}  // namespace eng
