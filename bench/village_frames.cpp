// The village at its busiest: 500 chick bodies hopping, eight houses producing
// and carrot pop-ups in flight. BM_VillageUpdate steps the simulation only
// (no drawing) and reports frames per second; the peer is the same village
// with no chicks, measured in the same run. BM_VillageDrawList counts heap
// allocations while the draw list of each steady frame is built (goal: 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "VillagePlay.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/Canvas.h"

namespace {
std::atomic<long> g_allocs{0};

}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_VillageUpdate(benchmark::State& state) {
    bench::VillagePlay play(int(state.range(0)));
    for (auto _ : state) play.step();
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// 0 chicks: the peer, the village's own cost without its crowd.
BENCHMARK(BM_VillageUpdate)->Arg(0)->Arg(500)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

// A crowd far beyond the houses' rooms (a damaged or edited save): the time of
// a frame grows in step with the chicks, so 20,000 cost about twenty times
// 1,000 (goal: linear; before, 10,000 chicks took 27 ms a frame, 30,000 215 ms).
static void BM_VillageCrowd(benchmark::State& state) {
    bench::VillagePlay play(int(state.range(0)));
    for (auto _ : state) play.step();
}
BENCHMARK(BM_VillageCrowd)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(60)->Unit(benchmark::kMillisecond);

// Leaving that crowd for the world map: every chick's components end their
// routines as the village goes, each looking only at its own, so the time grows
// in step with the chicks (goal: linear; before, each component looked at every
// routine of the world and each chick's save subscription walked every other's:
// 20,000 chicks took 3.0 s to leave, now 48 ms; 1,000 take 6 ms, 5,000 10 ms).
static void BM_VillageLeave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto play = std::make_unique<bench::VillagePlay>(int(state.range(0)));
        state.ResumeTiming();
        play->leave();
        state.PauseTiming();
        play.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VillageLeave)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond);

static void BM_VillageDrawList(benchmark::State& state) {
    bench::VillagePlay play(int(state.range(0)));
    eng::Canvas::setScreenSize({1280, 720});
    eng::WorldDrawer drawer;
    // Long enough for the pop-up waves to reach their peak once.
    for (int i = 0; i < 1200; ++i) {
        play.step();
        drawer.build({1280, 720});
    }
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        play.step();
        const long before = g_allocs.load();
        drawer.build({1280, 720});
        allocs += g_allocs.load() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? double(allocs) / double(frames) : 0.0;
}
BENCHMARK(BM_VillageDrawList)->Arg(0)->Arg(500)->Iterations(600)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
