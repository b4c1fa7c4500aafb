// Area-overlap queries on a level-sized collider set: our grid against Box2D's
// dynamic tree, fed the same boxes and asked the same rectangles in one run.
//
// The set: a 400x40-tile level (ground of varying height, floating platforms,
// one box per tile, the worst case for us since our maps merge tile runs) and
// 300 actor-sized boxes that move one pixel per frame. Each frame every mover
// asks the four questions an actor asks when it moves: is there a solid one
// pixel left, right, up and down of its shrunken box.
#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>

#include <vector>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr int kW = 400, kH = 40, kTile = 16, kMovers = 300;
constexpr uint32_t kSolid = 1u << 8;

struct Box {
    eng::Rect r;
    int layer;
};

struct Level {
    std::vector<Box> tiles;
    std::vector<eng::Rect> movers;
    Level() {
        eng::Random::seed(7);
        for (int x = 0; x < kW; ++x) {
            int ground = 2 + eng::Random::range(0, 4);
            for (int y = 0; y < ground; ++y) tiles.push_back({tileRect(x, y), 8});
            if (x % 9 < 4) tiles.push_back({tileRect(x, 10 + (x / 9) % 12), 8});
        }
        for (int i = 0; i < kMovers; ++i) {
            float x = float(eng::Random::range(0, kW * kTile - 12)), y = float(eng::Random::range(100, kH * kTile - 16));
            movers.push_back({x, y, x + 12, y + 16});
        }
    }
    static eng::Rect tileRect(int x, int y) {
        return {float(x * kTile), float(y * kTile), float((x + 1) * kTile), float((y + 1) * kTile)};
    }
    // The mover's step this frame: a slow walk with a bob, the same for both peers.
    static eng::Vec2 step(int frame, int i) { return {((frame / 60 + i) % 2) ? 1.0f : -1.0f, (frame + i) % 4 < 2 ? 1.0f : -1.0f}; }
};

const eng::Vec2 kProbes[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

void BM_Overlap_OurGrid(benchmark::State& state) {
    Level level;
    eng::testing::TestWorld world;
    for (auto& t : level.tiles) {
        auto& o = eng::GameObject::create("tile");
        o.setLayer(t.layer);
        o.addComponent<eng::BoxCollider>(t.r.size(), t.r.center()).isStatic = true;
    }
    std::vector<eng::GameObject*> movers;
    for (auto& m : level.movers) {
        auto& o = eng::GameObject::create("mover");
        o.setLayer(11);
        o.transform().setPosition({m.center().x, m.center().y, 0});
        o.addComponent<eng::BoxCollider>(m.size());
        movers.push_back(&o);
    }
    auto& physics = world.physics();
    int frame = 0, hits = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kMovers; ++i) {
            eng::Vec2 d = Level::step(frame, i);
            movers[size_t(i)]->transform().translate(d.x, d.y);
            eng::Vec3 p = movers[size_t(i)]->transform().position();
            for (eng::Vec2 probe : kProbes)
                hits += physics.overlapArea({p.x - 5.9f + probe.x, p.y - 7.9f + probe.y},
                                            {p.x + 5.9f + probe.x, p.y + 7.9f + probe.y}, kSolid) != nullptr;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["queries/s"] = benchmark::Counter(double(state.iterations()) * kMovers * 4, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Overlap_OurGrid);

// Box2D works best in units near one; it gets the level in tile units.
constexpr float kScale = 1.0f / kTile;

struct FirstHit {
    const b2DynamicTree* tree;
    const std::vector<Box>* boxes;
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

b2AABB toAabb(const eng::Rect& r) {
    b2AABB a;
    a.lowerBound.Set(r.minX * kScale, r.minY * kScale);
    a.upperBound.Set(r.maxX * kScale, r.maxY * kScale);
    return a;
}

void BM_Overlap_Box2DTree(benchmark::State& state) {
    Level level;
    b2DynamicTree tree;
    for (auto& t : level.tiles) tree.CreateProxy(toAabb(t.r), &t);
    std::vector<Box> movers;
    for (auto& m : level.movers) movers.push_back({m, 11});
    std::vector<int32> proxies;
    for (auto& m : movers) proxies.push_back(tree.CreateProxy(toAabb(m.r), &m));
    int frame = 0, hits = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kMovers; ++i) {
            eng::Vec2 d = Level::step(frame, i);
            Box& m = movers[size_t(i)];
            m.r = {m.r.minX + d.x, m.r.minY + d.y, m.r.maxX + d.x, m.r.maxY + d.y};
            tree.MoveProxy(proxies[size_t(i)], toAabb(m.r), b2Vec2(d.x * kScale, d.y * kScale));
            eng::Vec2 c = m.r.center();
            for (eng::Vec2 probe : kProbes) {
                FirstHit q{&tree, &level.tiles, {c.x - 5.9f + probe.x, c.y - 7.9f + probe.y, c.x + 5.9f + probe.x, c.y + 7.9f + probe.y}};
                tree.Query(&q, toAabb(q.area));
                hits += q.hit;
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["queries/s"] = benchmark::Counter(double(state.iterations()) * kMovers * 4, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Overlap_Box2DTree);

}  // namespace

BENCHMARK_MAIN();
