// Area-overlap queries on a level-sized collider set: our physics against Box2D's
// dynamic tree in its best arrangement for the same content, asked the same
// rectangles.
//
// Layouts of 16-pixel tiles, one box per tile (the worst case for us, since our
// maps merge tile runs): "level" is a 400x40-tile level (ground of varying
// height, floating platforms), "random" scatters as many tiles over the same
// ground. 300 boxes move one pixel per frame; in "moving" ten of them are solid
// too (moving platforms), so every query must see them. Each frame every mover
// asks the four questions an actor asks when it moves: is there a solid one pixel
// left, right, up and down of its shrunken box. The probes are actor-sized
// (12x16) or 40x40.
//
// What is timed on each side is the index's work: bringing it up to date with the
// frame's moves (our physics filing the moved colliders, as its step does; Box2D's
// MoveProxy) and the queries. The moves themselves happen before the clock starts.
//
// Box2D's best arrangement: the tiles alone in one tree after RebuildBottomUp,
// the moving solids in a second tree moved every frame; a query asks the tiles'
// tree, then the movers'. Each side runs its own loop of frames (one side's
// tree is not left cold by the other's), five times; the counters are the
// medians in nanoseconds a query of thread CPU time and how many times faster
// ours is.
#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>
#include <time.h>

#include <algorithm>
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

eng::Rect probe(eng::Vec2 c, eng::Vec2 p, eng::Vec2 half) {
    return {c.x - half.x + p.x, c.y - half.y + p.y, c.x + half.x + p.x, c.y + half.y + p.y};
}

// Ours: tiles as static colliders, movers as colliders on moving objects.
struct Ours {
    std::vector<eng::GameObject*> movers;
    std::vector<const eng::Collider*> colliders;
    const eng::Collider* self(int i) const { return colliders[size_t(i)]; }  // a moving solid does not find itself
    Ours(const Layout& l, int movingSolids) {
        // As a map builds its solids: the static flag is set before the object wakes up.
        for (auto& t : l.tiles) {
            auto& o = eng::GameObject::create("tile", false);
            o.setLayer(t.layer);
            o.addComponent<eng::BoxCollider>(t.r.size(), t.r.center()).isStatic = true;
            o.setActive(true);
        }
        for (auto& m : l.movers) {
            auto& o = eng::GameObject::create("mover");
            o.setLayer(int(movers.size()) < movingSolids ? 8 : 11);
            o.transform().setPosition({m.center().x, m.center().y, 0});
            colliders.push_back(&o.addComponent<eng::BoxCollider>(m.size()));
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
    int frame(int, eng::Vec2 half) {
        auto& physics = eng::World::current().physics();
        physics.sync();  // the frame's moves filed, as the game's physics step files them
        int hits = 0;
        for (int i = 0; i < kMovers; ++i)
            for (eng::Vec2 pr : kProbes) {
                const eng::Rect q = probe(centres[size_t(i)], pr, half);
                const eng::Collider* c = physics.overlapArea({q.minX, q.minY}, {q.maxX, q.maxY}, kSolid, self(i));
                hits += c != nullptr;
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
    const Box* self = nullptr;  // a moving solid does not find itself
    bool QueryCallback(int32 proxy) {
        auto* b = static_cast<const Box*>(tree->GetUserData(proxy));
        if (b != self && (kSolid >> b->layer) & 1u && b->r.overlaps(area)) {
            hit = true;
            return false;  // the first one is enough
        }
        return true;
    }
};

struct Peer {
    b2DynamicTree tiles, moving;  // the tiles' tree rebuilt; the moving solids' own
    std::vector<Box> movers;
    std::vector<int32> proxies;   // of the solid movers, in `moving`
    std::vector<int> solid;       // which movers are solid
    Peer(const Layout& l, int movingSolids) {
        for (auto& t : l.tiles) tiles.CreateProxy(toAabb(t.r), const_cast<Box*>(&t));
        tiles.RebuildBottomUp();
        for (size_t i = 0; i < l.movers.size(); ++i) movers.push_back({l.movers[i], int(i) < movingSolids ? 8 : 11});
        for (int i = 0; i < movingSolids; ++i) {
            proxies.push_back(moving.CreateProxy(toAabb(movers[size_t(i)].r), &movers[size_t(i)]));
            solid.push_back(i);
        }
    }
    void move(int f) {
        for (int i = 0; i < kMovers; ++i) {
            const eng::Vec2 d = Layout::step(f, i);
            Box& m = movers[size_t(i)];
            m.r = {m.r.minX + d.x, m.r.minY + d.y, m.r.maxX + d.x, m.r.maxY + d.y};
        }
    }
    int frame(int f, eng::Vec2 half) {
        for (size_t k = 0; k < solid.size(); ++k) {
            const int i = solid[k];
            const eng::Vec2 d = Layout::step(f, i);
            moving.MoveProxy(proxies[k], toAabb(movers[size_t(i)].r), b2Vec2(d.x * kScale, d.y * kScale));
        }
        int hits = 0;
        for (const Box& m : movers)
            for (eng::Vec2 pr : kProbes) {
                const eng::Rect area = probe(m.r.center(), pr, half);
                FirstHit q{&tiles, area};
                tiles.Query(&q, toAabb(area));
                if (!q.hit && !solid.empty()) {
                    FirstHit mq{&moving, area, false, &m};
                    moving.Query(&mq, toAabb(area));
                    q.hit = mq.hit;
                }
                hits += q.hit;
            }
        return hits;
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// range(0): 0 level with moving solids, 1 static level, 2 random layout; range(1): probe size in pixels (0: actor)
void BM_Overlap(benchmark::State& state) {
    const int layoutKind = int(state.range(0));
    const Layout layout(layoutKind == 2);
    const int movingSolids = layoutKind == 0 ? 10 : 0;
    const eng::Vec2 half = state.range(1) == 0 ? eng::Vec2{5.9f, 7.9f} : eng::Vec2{float(state.range(1)) * 0.5f - 0.1f, float(state.range(1)) * 0.5f - 0.1f};
    constexpr int kReps = 5, kFrames = 300, kWarm = 60;
    eng::testing::TestWorld world;
    Ours ours(layout, movingSolids);
    Peer peer(layout, movingSolids);
    std::vector<double> oursT, peerT;
    long hits[2] = {0, 0};
    int frames[2] = {0, 0};
    for (auto _ : state) {
        for (int rep = 0; rep <= kReps; ++rep) {
            // Each side its own warm loop; the first round warms both and is not counted.
            const int n = rep == 0 ? kWarm : kFrames;
            double spent = 0;
            for (int i = 0; i < n; ++i) {
                ours.move(++frames[0]);
                const double a = cpuSeconds();
                const int h = ours.frame(frames[0], half);
                spent += cpuSeconds() - a;
                hits[0] += h;
            }
            if (rep > 0) oursT.push_back(spent);
            spent = 0;
            for (int i = 0; i < n; ++i) {
                peer.move(++frames[1]);
                const double a = cpuSeconds();
                const int h = peer.frame(frames[1], half);
                spent += cpuSeconds() - a;
                hits[1] += h;
            }
            if (rep > 0) peerT.push_back(spent);
        }
    }
    // Both sides must have seen the same level.
    if (hits[0] != hits[1] || hits[0] == 0) state.SkipWithError("the peers disagree on the hits");
    const double queries = double(kFrames) * kMovers * 4;
    const double o = median(oursT), b = median(peerT);
    state.counters["ours_ns/q"] = o / queries * 1e9;
    state.counters["box2d_best_ns/q"] = b / queries * 1e9;
    state.counters["x_box2d"] = b / o;
}
BENCHMARK(BM_Overlap)
    ->ArgNames({"layout", "probe"})
    ->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({0, 40})->Args({1, 40})->Args({2, 40})
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
