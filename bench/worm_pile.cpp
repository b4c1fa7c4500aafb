// 150 worms, built as a map builds them, walking on one floor: all of them in one
// pit (a pile, each worm's trigger and body overlapping every other worm's), or
// each in a pit of its own (the control). Each worm walks to its pit's walls and
// turns, so a pile stays a pile and the spread worms never meet. Times are the
// thread's CPU time of one whole frame (physics, contacts, updates), medians of
// the repetitions. The goal is 0.3 ms a frame for the pile.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <vector>

#include "LevelPlay.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "level/enemies/WormEnemy.h"

namespace {

constexpr int kWorms = 150;
constexpr float kPit = 48;       // a pit's width inside its walls
constexpr float kWall = 16;
constexpr float kFloorTop = 16;  // worms stand on y = 16

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Objects are made asleep and woken once built, as a map's are: a static box
// joins the physics as static.
void solid(const char* name, float left, float bottom, float w, float h) {
    auto& o = eng::GameObject::create(name, false);
    o.setLayer(eng::Layers::nameToLayer("Solid"));
    o.transform().setPosition({left + w / 2, bottom + h / 2});
    o.addComponent<eng::BoxCollider>(eng::Vec2{w, h}).isStatic = true;
    o.setActive(true);
}

// The floor, the pits' walls and the worms, worm i in pit i (spread) or pit 0 (pile).
std::vector<WormEnemy*> buildPits(bool pile) {
    const int pits = pile ? 1 : kWorms;
    const float step = kPit + kWall;
    solid("floor", 0, 0, kWall + step * float(pits), kFloorTop);
    for (int p = 0; p <= pits; ++p) solid("wall", step * float(p), kFloorTop, kWall, 64);
    std::vector<WormEnemy*> worms;
    for (int i = 0; i < kWorms; ++i) {
        auto& o = eng::GameObject::create("worm", false);
        const int pit = pile ? 0 : i;
        // Spread over the pit so that the pile's worms walk out of step.
        const float x = kWall + step * float(pit) + 8 + float(pile ? i % 32 : 16);
        o.transform().setPosition({x, kFloorTop + 4});
        eng::ObjectDef def;
        def.className = "WormEnemy";
        def.position = {x, kFloorTop + 4};
        eng::Properties props;
        eng::PrefabFactory::build(o, def, props);
        o.setActive(true);
        worms.push_back(o.getComponent<WormEnemy>());
    }
    return worms;
}

void BM_Worms(benchmark::State& state) {
    const bool pile = state.range(0) == 1;
    bench::prepareGame();
    eng::Random::seed(0);
    eng::World world;
    world.setInputHook([] { eng::Input::beginFrame({}); });
    const std::vector<WormEnemy*> worms = buildPits(pile);
    for (int i = 0; i < 60; ++i) world.step();  // started, landed, walking
    double cpu = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        world.step();
        const double t1 = cpuSeconds();
        cpu += t1 - t0;
        ++frames;
        state.SetIterationTime(t1 - t0);
    }
    // The set-up is what it says: every worm still on the floor, in its own pit
    // when spread (no two closer than a pit), all in pit 0 when piled.
    const float step = kPit + kWall;
    for (size_t i = 0; i < worms.size(); ++i) {
        const eng::Vec3 p = worms[i]->transform().position();
        const int pit = int(std::floor((p.x - kWall) / step));
        if (std::fabs(p.y - (kFloorTop + 4)) > 0.5f || !worms[i]->onGround || pit != (pile ? 0 : int(i))) {
            state.SkipWithError("a worm left its place on the floor");
            return;
        }
    }
    state.counters["us/frame"] = 1e6 * cpu / double(frames);
}
BENCHMARK(BM_Worms)->ArgName("pile")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
