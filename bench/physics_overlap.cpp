// Area-overlap queries on a level-sized collider set: our physics against Box2D's
// dynamic tree, fed the same boxes and asked the same rectangles in one run.
//
// Two layouts of 16-pixel tiles, one box per tile (the worst case for us, since
// our maps merge tile runs): "level" is a 400x40-tile level (ground of varying
// height, floating platforms), "random" scatters as many tiles over the same
// ground. 300 actor-sized boxes move one pixel per frame; each frame every mover
// asks the four questions an actor asks when it moves: is there a solid one pixel
// left, right, up and down of its shrunken box.
//
// What is timed on each side is the index's work: bringing it up to date with the
// frame's moves (our physics filing the moved colliders, as its step does; Box2D's
// MoveProxy in the mixed tree) and the queries. The moves themselves (our game
// objects' transforms, Box2D's plain boxes) are the game's work and happen before
// the clock starts, on both sides alike.
//
// Box2D is measured in every arrangement it allows, each frame after ours:
//   mixed    - tiles and movers in one tree, the movers moved in it every frame
//   tiles    - a tree of the tiles alone, built by insertion (movers only ask)
//   rebuilt  - the same tree after RebuildBottomUp, Box2D's strongest
// The counters are millions of queries per second of thread CPU time, and how many
// times faster ours is than each arrangement.
#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>
#include <time.h>

#include <vector>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr int kW = 400, kH = 40, kTile = 16, kMovers = 300;
constexpr uint32_t kSolid = 1u << 8;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Box {
    eng::Rect r;
    int layer;
};

struct Layout {
    std::vector<Box> tiles;
    std::vector<eng::Rect> movers;
    explicit Layout(bool random) {
        eng::Random::seed(7);
        if (!random) {
            for (int x = 0; x < kW; ++x) {
                int ground = 2 + eng::Random::range(0, 4);
                for (int y = 0; y < ground; ++y) tiles.push_back({tileRect(x, y), 8});
                if (x % 9 < 4) tiles.push_back({tileRect(x, 10 + (x / 9) % 12), 8});
            }
        } else {
            std::vector<char> used(size_t(kW * kH), 0);
            while (tiles.size() < 1800) {
                const int x = eng::Random::range(0, kW), y = eng::Random::range(0, kH);
                if (used[size_t(y * kW + x)]) continue;
                used[size_t(y * kW + x)] = 1;
                tiles.push_back({tileRect(x, y), 8});
            }
        }
        for (int i = 0; i < kMovers; ++i) {
            float x = float(eng::Random::range(0, kW * kTile - 12)), y = float(eng::Random::range(100, kH * kTile - 16));
            movers.push_back({x, y, x + 12, y + 16});
        }
    }
    static eng::Rect tileRect(int x, int y) {
        return {float(x * kTile), float(y * kTile), float((x + 1) * kTile), float((y + 1) * kTile)};
    }
    // The mover's step this frame: a slow walk with a bob, the same for every peer.
    static eng::Vec2 step(int frame, int i) { return {((frame / 60 + i) % 2) ? 1.0f : -1.0f, (frame + i) % 4 < 2 ? 1.0f : -1.0f}; }
};

const eng::Vec2 kProbes[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

eng::Rect probe(eng::Vec2 c, eng::Vec2 p) { return {c.x - 5.9f + p.x, c.y - 7.9f + p.y, c.x + 5.9f + p.x, c.y + 7.9f + p.y}; }

// Ours: tiles as static colliders, movers as colliders on moving objects.
struct Ours {
    std::vector<eng::GameObject*> movers;
    explicit Ours(const Layout& l) {
        // As a map builds its solids: the static flag is set before the object wakes up.
        for (auto& t : l.tiles) {
            auto& o = eng::GameObject::create("tile", false);
            o.setLayer(t.layer);
            o.addComponent<eng::BoxCollider>(t.r.size(), t.r.center()).isStatic = true;
            o.setActive(true);
        }
        for (auto& m : l.movers) {
            auto& o = eng::GameObject::create("mover");
            o.setLayer(11);
            o.transform().setPosition({m.center().x, m.center().y, 0});
            o.addComponent<eng::BoxCollider>(m.size());
            movers.push_back(&o);
        }
    }
    std::vector<eng::Vec2> centres;
    void move(int f) {
        centres.resize(movers.size());
        for (int i = 0; i < kMovers; ++i) {
            const eng::Vec2 d = Layout::step(f, i);
            eng::Transform& t = movers[size_t(i)]->transform();
            t.translate(d.x, d.y);
            centres[size_t(i)] = t.position().xy();
        }
    }
    int frame(int) {
        auto& physics = eng::World::current().physics();
        physics.sync();  // the frame's moves filed, as the game's physics step files them
        int hits = 0;
        for (int i = 0; i < kMovers; ++i)
            for (eng::Vec2 pr : kProbes) {
                const eng::Rect q = probe(centres[size_t(i)], pr);
                hits += physics.overlapArea({q.minX, q.minY}, {q.maxX, q.maxY}, kSolid) != nullptr;
            }
        return hits;
    }
};

// Box2D works best in units near one; it gets the level in tile units.
constexpr float kScale = 1.0f / kTile;

b2AABB toAabb(const eng::Rect& r) {
    b2AABB a;
    a.lowerBound.Set(r.minX * kScale, r.minY * kScale);
    a.upperBound.Set(r.maxX * kScale, r.maxY * kScale);
    return a;
}

struct FirstHit {
    const b2DynamicTree* tree;
    eng::Rect area;
    bool hit = false;
    bool QueryCallback(int32 proxy) {
        auto* b = static_cast<const Box*>(tree->GetUserData(proxy));
        if ((kSolid >> b->layer) & 1u && b->r.overlaps(area)) {
            hit = true;
            return false;  // the first one is enough
        }
        return true;
    }
};

struct Peer {
    enum Kind { Mixed, Tiles, Rebuilt };
    b2DynamicTree tree;
    std::vector<Box> movers;
    std::vector<int32> proxies;
    Kind kind;
    Peer(const Layout& l, Kind k) : kind(k) {
        for (auto& t : l.tiles) tree.CreateProxy(toAabb(t.r), const_cast<Box*>(&t));
        for (auto& m : l.movers) movers.push_back({m, 11});
        if (k == Mixed)
            for (auto& m : movers) proxies.push_back(tree.CreateProxy(toAabb(m.r), &m));
        if (k == Rebuilt) tree.RebuildBottomUp();
    }
    void move(int f) {
        for (int i = 0; i < kMovers; ++i) {
            const eng::Vec2 d = Layout::step(f, i);
            Box& m = movers[size_t(i)];
            m.r = {m.r.minX + d.x, m.r.minY + d.y, m.r.maxX + d.x, m.r.maxY + d.y};
        }
    }
    int frame(int f) {
        if (kind == Mixed)
            for (int i = 0; i < kMovers; ++i) {
                const eng::Vec2 d = Layout::step(f, i);
                tree.MoveProxy(proxies[size_t(i)], toAabb(movers[size_t(i)].r), b2Vec2(d.x * kScale, d.y * kScale));
            }
        int hits = 0;
        for (const Box& m : movers)
            for (eng::Vec2 pr : kProbes) {
                FirstHit q{&tree, probe(m.r.center(), pr)};
                tree.Query(&q, toAabb(q.area));
                hits += q.hit;
            }
        return hits;
    }
};

void BM_Overlap(benchmark::State& state) {
    const Layout layout(state.range(0) == 1);
    eng::testing::TestWorld world;
    Ours ours(layout);
    Peer mixed(layout, Peer::Mixed), tiles(layout, Peer::Tiles), rebuilt(layout, Peer::Rebuilt);
    double t[4] = {0, 0, 0, 0};
    int frame = 0, hits[4] = {0, 0, 0, 0};
    for (auto _ : state) {
        ++frame;
        ours.move(frame);
        double a = cpuSeconds();
        hits[0] += ours.frame(frame);
        double b = cpuSeconds();
        t[0] += b - a;
        Peer* peers[3] = {&mixed, &tiles, &rebuilt};
        for (int p = 0; p < 3; ++p) {
            peers[p]->move(frame);
            a = cpuSeconds();
            hits[p + 1] += peers[p]->frame(frame);
            b = cpuSeconds();
            t[p + 1] += b - a;
        }
    }
    // Every peer must have seen the same level.
    if (hits[0] != hits[1] || hits[0] != hits[2] || hits[0] != hits[3]) state.SkipWithError("the peers disagree on the hits");
    const double queries = double(frame) * kMovers * 4;
    const char* names[4] = {"ours_Mq/s", "box2d_mixed_Mq/s", "box2d_tiles_Mq/s", "box2d_rebuilt_Mq/s"};
    for (int i = 0; i < 4; ++i) state.counters[names[i]] = queries / t[i] / 1e6;
    state.counters["x_mixed"] = t[1] / t[0];
    state.counters["x_tiles"] = t[2] / t[0];
    state.counters["x_rebuilt"] = t[3] / t[0];
}
BENCHMARK(BM_Overlap)->ArgName("random")->Arg(0)->Arg(1)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
