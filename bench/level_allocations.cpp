// Heap allocations per steady frame of a whole level frame: update, physics,
// animation, UI and the draw lists, counted by a counting allocator while a
// committed level replay plays. The first seconds (the scene waking up, the
// first pick-ups' pools filling) are not steady; every frame after them is
// counted. The goal is 0 per steady frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "LevelPlay.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/Canvas.h"

namespace {
std::atomic<long> g_allocs{0};
constexpr int64_t kWarmUpFrames = 180;  // three seconds
}  // namespace

// The counting allocator hands out malloc'd memory and frees it again; GCC
// cannot see that the two match.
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

static void BM_LevelAllocations(benchmark::State& state) {
    const int level = int(state.range(0));
    std::vector<long> perFrame;
    for (auto _ : state) {
        perFrame.clear();
        bench::LevelPlay play(level);
        eng::Canvas::setScreenSize({1280, 720});
        eng::WorldDrawer drawer;
        perFrame.reserve(size_t(play.length()));
        while (!play.done()) {
            const long before = g_allocs.load();
            play.step();
            drawer.build({1280, 720});
            if (play.frame() > kWarmUpFrames) perFrame.push_back(g_allocs.load() - before);
        }
    }
    std::vector<long> sorted = perFrame;
    std::sort(sorted.begin(), sorted.end());
    long total = 0, frames = 0;
    for (long a : perFrame) {
        total += a;
        frames += a > 0;
    }
    state.counters["median_allocs/frame"] = sorted.empty() ? 0.0 : double(sorted[sorted.size() / 2]);
    state.counters["mean_allocs/frame"] = sorted.empty() ? 0.0 : double(total) / double(sorted.size());
    state.counters["frames_with_allocs"] = double(frames);
    state.counters["steady_frames"] = double(perFrame.size());
}
BENCHMARK(BM_LevelAllocations)->DenseRange(0, bench::kBenchLevels - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
