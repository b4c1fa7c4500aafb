#pragma once
// Collision queries and trigger contacts. Nothing here simulates rigid bodies:
// actors move by their own pixel steps and only ask "what overlaps this box?".
// Level geometry that never moves (static colliders: a map's merged tile boxes,
// fixed solids) sits in a dense table with one slot per 16-pixel tile, read by
// the tiles a rectangle covers; everything else lives in a uniform grid that is
// brought up to date lazily, so a query after a move costs a few cell lookups.
// Trigger contacts are worked out again only for colliders that moved or changed.
//
// Overlap is strict: two boxes that only share an edge do not overlap, the
// same boxes shifted one pixel into each other do.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Collider.h"
#include "engine/Math.h"

namespace eng {

class GameObject;
class Body;

class Physics {
public:
    Physics();
    ~Physics();

    // Queries. `layerMask` is a bit set of layers (bit n = layer n).
    Collider* overlapArea(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask);
    std::vector<Collider*> overlapAreaAll(Vec2 cornerA, Vec2 cornerB, uint32_t layerMask);
    Collider* overlapPoint(Vec2 point, uint32_t layerMask);
    std::vector<Collider*> overlapPointAll(Vec2 point, uint32_t layerMask);
    Collider* overlapCollider(const Collider& shape, uint32_t layerMask);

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
    void markDirty(GameObject& object);
    void addBody(Body& b);
    void removeBody(Body& b);
    size_t colliderCount() const { return m_all.size(); }

private:
    using Pair = std::pair<uint64_t, uint64_t>;  // collider ids, smaller first
    // Static colliders by tile: head[t] is 1 + the first entry of tile t's chain, or 0.
    struct StaticTable {
        struct Entry {
            Collider* collider;
            uint32_t next;  // 1 + the next entry of the same tile, or 0
        };
        int x0 = 0, y0 = 0, w = 0, h = 0;  // in tiles
        std::vector<uint32_t> head;
        std::vector<Entry> entries;
    };

    template <typename Fn>
    void forEachCandidate(const Rect& area, Fn&& fn);
    void flushDirty();
    void insert(Collider& c);
    void erase(Collider& c);
    bool fitsTable(const Collider& c) const;
    void rebuildTable();
    void noteMoved(Collider& c);
    int64_t cellKey(int cx, int cy) const { return (int64_t(cx) << 32) ^ uint32_t(cy); }
    bool accepts(const Collider& c, uint32_t layerMask) const;
    void stepBodies(float dt);
    void diffContacts();
    void deliver(Collider& self, Collider& other, int kind);

    static constexpr float kCell = 32.0f;
    static constexpr float kTile = 16.0f;
    std::unordered_map<int64_t, std::vector<Collider*>> m_grid;
    // The grid's cells over the level's extent are a flat array; cells outside it are hashed.
    struct DenseCells {
        int x0 = 0, y0 = 0, w = 0, h = 0;  // in cells
        std::vector<std::vector<Collider*>> cells;
    };
    std::vector<Collider*>* cell(int x, int y, bool make);
    void fitGridTo(int x0, int y0, int x1, int y1);
    DenseCells m_dense;
    StaticTable m_table;
    std::vector<Collider*> m_tabled;  // the colliders the table holds
    bool m_tableDirty = false;
    std::vector<Collider*> m_moved;   // moved or changed since the last contact diff
    std::vector<Pair> m_now, m_before;  // the diff's lists, kept to reuse their memory
    std::vector<Component*> m_targets;
    int m_delivering = 0;
    std::vector<Collider*> m_all;
    std::vector<Body*> m_bodies;
    std::vector<Collider*> m_dirty;
    std::unordered_map<uint64_t, Collider*> m_byId;
    std::vector<Pair> m_contacts;      // sorted
    std::vector<Pair> m_lostContacts;  // contacts whose collider went away since the last step
    uint32_t m_stamp = 0;
};

}  // namespace eng
