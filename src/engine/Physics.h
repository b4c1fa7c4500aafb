#pragma once
// Collision queries and trigger contacts. Nothing here simulates rigid bodies:
// actors move by their own pixel steps and only ask "what overlaps this box?".
// Level geometry that never moves (static colliders: a map's merged tile boxes,
// fixed solids) sits in a dense table with one slot per 16-pixel tile, read by
// the tiles a rectangle covers, and a second table of the layers of every two by
// two block of tiles answers an actor-sized probe with one load. Everything else
// lives in a uniform grid, each mover filed with some slack round its box and
// brought up to date lazily, so a query after a move costs a few cell lookups;
// each cell knows its movers' layers, and the movers of a layer are also listed
// side by side, so that a layer with few of them (moving solids, the player) is
// tested from its list and a probe with no mover of its layers near stops at once.
// Trigger contacts are worked out again only for colliders that moved or changed.
//
// Overlap is strict: two boxes that only share an edge do not overlap, the
// same boxes shifted one pixel into each other do.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Collider.h"
#include "engine/Math.h"

namespace eng {

class GameObject;
class Body;

namespace detail {
// floor(v / cell) for the physics' power-of-two cell sizes (v * (1 / cell) is then
// exact), without a call into the maths library.
inline int cellOf(float v, float cell) {
    v = std::min(std::max(v, -1.0e7f), 1.0e7f);  // keeps absurd coordinates from overflowing the cell index
    const float q = v * (1.0f / cell);
    const int i = int(q);
    return i - (q < float(i));
}
}  // namespace detail

class Physics {
public:
    Physics();
    ~Physics();

    // Queries. `layerMask` is a bit set of layers (bit n = layer n).
    // The overlapping collider with the lowest id (the same one on every run).
    Collider* overlapArea(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask) { return overlapArea(cornerA, cornerB, layerMask, nullptr); }
    // The same, leaving one collider out (an actor asking about everything but itself).
    Collider* overlapArea(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask, const Collider* ignore) {
        const float minX = std::min(cornerA.x, cornerB.x), maxX = std::max(cornerA.x, cornerB.x);
        const float minY = std::min(cornerA.y, cornerB.y), maxY = std::max(cornerA.y, cornerB.y);
        size_t block;
        if (!inOneBlock(minX, minY, maxX, maxY, block)) return firstOverlap({minX, minY, maxX, maxY}, layerMask, ignore);
        Collider* best = m_table.near[block] & layerMask ? blockFirst({minX, minY, maxX, maxY}, layerMask, ignore) : nullptr;
        if (!(layerMask & m_gridLayers)) return best;
        if (!m_dirty.empty()) flushDirty();  // the table waits on none of them (inOneBlock)
        if (!m_dense.mayHold(minX, minY, maxX, maxY, layerMask)) return best;
        return firstMoverFrom({minX, minY, maxX, maxY}, layerMask, ignore, best);
    }
    std::vector<Collider*> overlapAreaAll(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask);
    // The same list, written over `out` so that a caller can keep its memory.
    void overlapAreaAll(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask, std::vector<Collider*>& out);
    // The same list among what moves only, leaving out the level's static pieces
    // (a moving solid asking which actors ride or touch it: actors are never static).
    void overlapMoversAll(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask, std::vector<Collider*>& out);
    Collider* overlapPoint(Vec2 point, uint32_t layerMask);
    std::vector<Collider*> overlapPointAll(Vec2 point, uint32_t layerMask);

    // Whether trigger colliders answer queries (they do unless a scene says otherwise).
    bool queriesHitTriggers = true;
    // Acceleration of bodies, pixels per second squared.
    Vec2 gravity{0, -600};

    // One physics step: bodies fall and land, then trigger contacts are diffed
    // and the enter / stay / exit calls are made.
    void step(float dt);

    // Engine side.
    void add(Collider& c);
    void remove(Collider& c);
    void forget(Collider& c);  // the collider's memory is about to go
    // A collider of a freshly built scene that may register later (a pooled object
    // asleep): its id is known and room is kept for it, so that its first wake
    // mid-level allocates nothing. It takes part in nothing until it is added.
    void expect(Collider& c);
    void markDirty(GameObject& object);
    // Brings the index up to date with every move so far; the step does it too,
    // and a query does it first when the moves could change its answer.
    void sync() { prepare(); }
    void layerChanged(GameObject& object);
    // A component with trigger calls joined the object, or its tag changed: what
    // its colliders' contacts are kept for grows to match.
    void hearingChanged(GameObject& object);
    void tagChanged(GameObject& object);
    void addBody(Body& b);
    void removeBody(Body& b);
    size_t colliderCount() const { return m_all.size(); }

private:
    // A contact: the two colliders' ids, smaller first, which order the lists, and
    // the colliders (live while the pair is listed: a collider leaving takes its
    // pairs out, one whose memory goes takes them out of the lost ones too).
    struct Pair {
        uint64_t first, second;
        Collider* a;
        Collider* b;
        bool operator<(const Pair& o) const { return first < o.first || (first == o.first && second < o.second); }
        bool operator==(const Pair& o) const { return first == o.first && second == o.second; }
    };
    // Static colliders by tile, each tile's entries side by side: tile t owns
    // entries[start[t]] up to entries[start[t + 1]]. An entry carries what a query
    // tests first (box, layer bit, id), so a miss never touches the collider.
    struct StaticTable {
        struct Entry {
            Rect box;
            uint32_t layerBit;
            bool exact;    // the box is the shape
            bool trigger;  // as the collider was when the table was built
            uint64_t id;
            Collider* collider;
        };
        int x0 = 0, y0 = 0, w = 0, h = 0;  // in tiles
        std::vector<uint32_t> start;
        std::vector<Entry> entries;
        // The layers of each tile's entries, ORed: a query skips a tile whose
        // layers it does not ask for without reading its entries.
        std::vector<uint32_t> layers;
        // Whether a tile holds a trigger: the contact diff of a solid mover
        // looks at the tiles with one only.
        std::vector<uint8_t> triggers;
        // Each layer's tiles again as rows of bits, for the layers the table holds:
        // bit x of row y says whether tile x0 + x, y0 + y holds an entry on that
        // layer. A query wider than a block reads a row of its tiles with a shift or two.
        // A row has a spare word at its end, so a run of bits never reads past it.
        uint32_t rowLayers = 0;
        size_t rowWords = 0;
        std::vector<uint64_t> rows[32];
        // Up to 64 bits of a row of the asked layers from bit `a` on.
        uint64_t rowBits(uint32_t layers, size_t y, int a, int n) const {
            const size_t word = y * rowWords + size_t(a >> 6);
            const int shift = a & 63;
            uint64_t bits = 0;
            for (; layers; layers &= layers - 1) {
                const uint64_t* r = rows[std::countr_zero(layers)].data() + word;
                bits |= shift ? (r[0] >> shift) | (r[1] << (64 - shift)) : r[0];
            }
            return n >= 64 ? bits : bits & ((uint64_t(1) << n) - 1);
        }
        // The same layers ORed over each two by two block of tiles, on a table one
        // empty tile wider on every side: block (c, r) covers tiles x0 + c - 1 and
        // x0 + c, y0 + r - 1 and y0 + r. A rectangle inside one block is answered
        // by one entry; one off the table falls to a border block.
        // With no table it is one empty block and its border.
        std::vector<uint32_t> near = std::vector<uint32_t>(4, 0);
        int nearW = 2, nearH = 2;
        // The table's extent in tiles as a probe reads it, one lane per edge of the
        // probe (min x, min y, max x, max y): a low corner is kept between the
        // first and the last block's low tiles, a high corner between the first
        // tile and the end of the last block.
        using Lanes = float __attribute__((vector_size(16)));
        using IntLanes = int __attribute__((vector_size(16)));
        Lanes lowest = {-1, -1, -1, -1}, highest = {0, 0, 2, 2};
        int firstX = -1, firstY = -1;  // the first block's low tile
        int nearOrigin = -3;            // firstY * nearW + firstX, taken off a block's index
        // The block whose low tile holds the area's low corner, clamped to the border
        // blocks; false when the area reaches past the end of that block. An area
        // starting past the far border lies in its empty block wherever it ends.
        // All four edges go through the same few vector steps.
        bool blockAt(float minX, float minY, float maxX, float maxY, size_t& block) const {
            Lanes q = Lanes{minX, minY, maxX, maxY} * (1.0f / kTile);
            q = q > lowest ? q : lowest;  // a NaN lands on the border too
            q = q < highest ? q : highest;
            IntLanes i = __builtin_convertvector(q, IntLanes);
            i += q < __builtin_convertvector(i, Lanes);  // rounded towards zero below the origin: one tile down
            const Lanes low = __builtin_convertvector(i, Lanes);
            const Lanes reach = Lanes{low[0], low[1], low[0], low[1]} + 2.0f;
            using Halves = long long __attribute__((vector_size(16)));
            const Halves fits = Halves(q <= reach);  // the high half: both far edges within reach
            block = size_t(i[1] * nearW + i[0] - nearOrigin);
            return fits[1] == -1;
        }
    };

    // Every collider filed near an area whose bounds overlap it (touch it, for a
    // query that takes touching edges), each once. With a layer mask, tiles
    // and the movers' grid holding none of those layers are not walked, nor
    // colliders on other layers; `triggersOnly` leaves out the non-triggers too.
    // A query that also takes touching edges (a point on a box's edge) says so.
    template <typename Fn>
    void forEachCandidate(const Rect& area, Fn&& fn, uint32_t layerMask = ~0u, bool triggersOnly = false, bool touching = false);
    // Its walk of the movers' grid; the caller has prepared and stamped.
    template <typename Fn>
    void forEachMoverCandidate(const Rect& area, Fn&& fn, uint32_t layerMask, bool triggersOnly, bool touching);
    // An actor's probe whose tiles are answered from the table alone: the table up
    // to date, nothing of it waiting to be filed, and the area inside one two by two
    // block of tiles (`block`, an index of `near`). Its layers there are the usual
    // answer, "nothing", found inline with one load; the movers are asked on their own.
    bool inOneBlock(float minX, float minY, float maxX, float maxY, size_t& block) const {
        if (m_slowLayers) return false;
        const StaticTable& t = m_table;
        return t.blockAt(minX, minY, maxX, maxY, block);
    }
    // The lowest-id collider among the movers overlapping the area, `best` (from the
    // tiles) if none has a lower id.
    Collider* firstMoverFrom(const Rect& area, uint32_t layerMask, const Collider* ignore, Collider* best);
    void firstMover(const Rect& area, uint32_t layerMask, const Collider* ignore, Collider*& best, uint64_t& bestId);
    // The first overlap among the entries of the tiles of an area inside one block.
    Collider* blockFirst(Rect area, uint32_t layerMask, const Collider* ignore) const;
    // Keeps in best / bestId the lowest-id collider of one tile's entries that the area overlaps.
    void firstInTile(size_t tile, const Rect& area, uint32_t layerMask, const Collider* ignore, Collider*& best,
                     uint64_t& bestId) const;
    void flushDirty();
    static void newBounds(Collider& c);
    static void shapeBounds(Collider& c);
    void insert(Collider& c);  // into the grid and its layer's list
    void erase(Collider& c);
    void fileCells(Collider& c);  // the grid's part alone
    void unfileCells(Collider& c);
    bool fitsTable(const Collider& c) const;
    void rebuildTable();
    void noteMoved(Collider& c) {
        if (c.m_moved) return;
        c.m_moved = true;
        m_moved.push_back(&c);
    }
    int64_t cellKey(int cx, int cy) const { return (int64_t(cx) << 32) ^ uint32_t(cy); }
    bool accepts(const Collider& c, uint32_t layerMask) const;
    // Whether an all-list query keeps a candidate (the index prepared).
    bool keeps(const Collider& c, const Rect& area, uint32_t layerMask) const;
    Collider* firstOverlap(Rect area, uint32_t layerMask, const Collider* ignore);
    void prepare() {
        flushDirty();
        if (m_tableDirty) rebuildTable();
    }
    void stepBodies(float dt);
    void diffContacts();
    // Whether either side's components want the contact of the two.
    static bool heard(const Collider& a, const Collider& b) {
        return a.m_hearsAll || b.m_hearsAll || (a.m_hearsTags & b.m_tagBit) || (b.m_hearsTags & a.m_tagBit);
    }
    void listen(Collider& c);           // works out what c's contacts are kept for
    // The layers a collider's wanted contacts can lie on, from what the layers hold
    // (kept as supersets: they only grow): a collider nothing of its own hears
    // looks only where something hears all or minds its tag, or holds a tag it minds.
    uint32_t m_hearAllLayers = 0;
    uint32_t m_taggedLayers[32] = {}, m_hearingLayers[32] = {};  // per bit of m_heardTags
    void noteHearing(const Collider& c);
    uint32_t heardLayers(const Collider& c) const;
    uint32_t heardTagBit(const std::string& tag) const;
    std::vector<std::string> m_heardTags;  // the tags components named, bit n for the n-th
    uint64_t m_contactCuts = 0;  // pairs taken out of the contacts by a collider leaving
    uint64_t m_forgets = 0;      // colliders whose memory went
    std::vector<Pair> m_merged;  // the diff's merge of kept and new pairs, kept to reuse its memory
    void deliver(Collider& self, Collider& other, int kind);

    static constexpr float kCell = 32.0f;
    static constexpr float kSlack = 8.0f;  // room round a mover's box in its cells
    static constexpr float kTile = 16.0f;
    // Cells while there is no flat array below (no level geometry yet) are hashed.
    std::unordered_map<int64_t, std::vector<Collider*>> m_grid;
    int m_gridMinX = 0, m_gridMinY = 0, m_gridMaxX = -1, m_gridMaxY = -1;  // cells the hash has held since it was cleared
    bool hashedMayHold(int x, int y) const { return x >= m_gridMinX && x <= m_gridMaxX && y >= m_gridMinY && y <= m_gridMaxY; }
    // The grid's cells over the level's extent: each is a chain of nodes in one pool,
    // so a mover entering a cell reuses a node instead of growing a list.
    struct DenseCells {
        // A node carries what a walk filters on (the collider's layer bit and
        // trigger flag, refiled when they change), so a skipped mover is never read.
        struct Node {
            Collider* collider;
            uint32_t next;  // 1 + the next node of the same cell, or 0
            uint32_t layerBit;
            bool trigger;
        };
        int x0 = 0, y0 = 0, w = 0, h = 0;  // in cells
        std::vector<uint32_t> head;         // 1 + the first node of each cell, or 0
        // The layers of each cell's nodes, ORed: a walk passes a cell of other layers
        // (a moving solid's own cells, for a layer its list answers) unread.
        std::vector<uint32_t> layers;
        // The flat cells' extent as a probe reads it (min x, min y, max x, max y).
        StaticTable::Lanes lowest = {0, 0, 0, 0}, highest = {0, 0, 0, 0};
        // The cells of an area's edges (min x, min y, max x, max y) from the first
        // flat cell, clamped to them as the walks clamp; all four worked out at once,
        // as the table's blocks are. Only while there are flat cells.
        StaticTable::IntLanes cellsOf(float minX, float minY, float maxX, float maxY) const {
            using Lanes = StaticTable::Lanes;
            using IntLanes = StaticTable::IntLanes;
            Lanes q = Lanes{minX, minY, maxX, maxY} * (1.0f / kCell);
            q = q > lowest ? q : lowest;  // a NaN lands on the border, as the walk's clamp puts it
            q = q < highest ? q : highest;
            IntLanes i = __builtin_convertvector(q, IntLanes);
            i += q < __builtin_convertvector(i, Lanes);
            return i - IntLanes{x0, y0, x0, y0};
        }
        // Whether a mover on an asked layer may be filed in the cells of an area: for
        // one within two by two cells (an actor's probe) the layers of those cells;
        // otherwise yes (moversMayBeIn does the same for up to three by three).
        bool mayHold(float minX, float minY, float maxX, float maxY, uint32_t layerMask) const {
            if (w <= 0) return true;
            const StaticTable::IntLanes i = cellsOf(minX, minY, maxX, maxY);
            if (i[2] - i[0] > 1 || i[3] - i[1] > 1) return true;
            const uint32_t* low = layers.data() + size_t(i[1]) * size_t(w);
            const uint32_t* high = layers.data() + size_t(i[3]) * size_t(w);
            return (low[i[0]] | low[i[2]] | high[i[0]] | high[i[2]]) & layerMask;
        }
        std::vector<Node> nodes;
        uint32_t freeNodes = 0;             // 1 + the first unused node, or 0
        bool holds(int x, int y) const { return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h; }
        // Cells beyond the array fold into its border cells: a mover far off the
        // level (a bunny falling out of it) shares them and is told apart by its box.
        void clampRange(int& ax, int& ay, int& bx, int& by) const {
            if (w <= 0) return;
            ax = std::clamp(ax, x0, x0 + w - 1);
            bx = std::clamp(bx, x0, x0 + w - 1);
            ay = std::clamp(ay, y0, y0 + h - 1);
            by = std::clamp(by, y0, y0 + h - 1);
        }
        size_t cellAt(int x, int y) const { return size_t(y - y0) * size_t(w) + size_t(x - x0); }
    };
    // Layers present among the grid's colliders, counted per layer.
    void countGridLayer(uint32_t bit, int delta);
    int m_gridLayerCount[32] = {};
    uint32_t m_gridLayers = 0;
    // The movers of each layer side by side as well, their boxes' edges in lanes of
    // four (NaN past the last one, which overlaps nothing): a query on a layer with
    // few movers (moving solids, the player) tests them all at once instead of
    // walking the grid's cells, where they sit among the many of other layers. The
    // boxes are kept up only while the list answers for its layer.
    struct MoverList {
        using Lanes = StaticTable::Lanes;
        std::vector<Lanes> minX, minY, maxX, maxY;  // movers 4g to 4g + 3 in group g
        std::vector<Collider*> colliders;
        std::vector<uint8_t> triggers;  // as the collider was when it was listed
        void place(size_t i, const Rect& b) {
            minX[i / 4][i % 4] = b.minX;
            minY[i / 4][i % 4] = b.minY;
            maxX[i / 4][i % 4] = b.maxX;
            maxY[i / 4][i % 4] = b.maxY;
        }
        void add(Collider& c);
        void take(Collider& c);
        void reserve(size_t n);
    };
    static constexpr int kFewMovers = 16;  // up to this many on a layer, its list answers for it
    MoverList m_movers[32];
    uint32_t m_fewLayers = 0;  // layers with movers, at most kFewMovers of them
    // Each listed mover overlapping the area (touching edges too, for a point query).
    template <typename Fn>
    void forEachListed(uint32_t layers, const Rect& area, bool touching, Fn&& fn) const;
    // The layers of the movers filed in the cells (x0, y0) to (x1, y1) (clamped to
    // the flat cells): a list is only scanned where its layer has a mover near.
    uint32_t layersNear(int x0, int y0, int x1, int y1) const;
    // mayHold for an area up to three by three cells (a probe up to 64 pixels wide).
    bool moversMayBeIn(const Rect& area, uint32_t layerMask) const;
    void cellInsert(int x, int y, Collider& c);
    void cellErase(int x, int y, Collider& c);
    void fitGridTo(int x0, int y0, int x1, int y1);
    DenseCells m_dense;
    StaticTable m_table;
    std::vector<Collider*> m_tabled;  // the colliders the table holds
    bool m_tableDirty = false;
    static constexpr size_t kPairsKept = 256;
    std::vector<Collider*> m_moved;   // moved or changed since the last contact diff
    std::vector<Pair> m_now, m_before;  // the diff's lists, kept to reuse their memory
    std::vector<Component*> m_targets;
    int m_delivering = 0;
    std::vector<Collider*> m_all;
    // In the order they joined; a body that leaves leaves a hole (nullptr) until the
    // next step closes them up, so that joining and leaving cost the same with many bodies.
    std::vector<Body*> m_bodies;
    size_t m_bodyHoles = 0;
    bool m_steppingBodies = false;
    void closeBodyHoles();
    std::vector<Collider*> m_dirty;
    bool m_dirtyTabled = false;  // a collider of the table is among the dirty ones
    // The layers whose probes cannot be answered from the table's blocks: every
    // layer while the table is out of date or a piece of it is waiting to be filed,
    // otherwise none.
    uint32_t m_slowLayers = ~0u;
    void refreshSlowLayers() { m_slowLayers = m_tableDirty || m_dirtyTabled || m_table.w <= 0 ? ~0u : 0u; }
    std::unordered_map<uint64_t, Collider*> m_byId;
    std::vector<Pair> m_contacts;      // sorted
    std::vector<Pair> m_lostContacts;  // contacts whose collider went away since the last step
    std::vector<Pair> m_lostNow;       // the step's own copy of them, kept to reuse its memory
    uint32_t m_stamp = 0;
};

}  // namespace eng
