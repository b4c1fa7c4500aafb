// Heap allocations per steady frame of a whole level frame: update, physics,
// animation, UI and the draw lists, counted by a counting allocator while a
// committed level replay plays. The first seconds (the scene waking up, the
// first pick-ups' pools filling) are not steady, nor is the level's end (from
// the bunny touching the flag: fireworks, the score posted, the victory window
// built); every frame between is counted. The goal is 0 per steady frame. The counters split each frame into
// the world's step ("step_") and the draw lists ("draw_"); "whole_" is both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "LevelPlay.h"
#include "engine/render/WorldDrawer.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "platformer/Player.h"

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

// Per steady frame: the world's step (update, physics, animation, UI) and the
// draw lists built from it, counted apart so that each side can be read alone.
struct Counts {
    std::vector<long> step, draw;
};

void summary(benchmark::State& state, const char* name, std::vector<long> perFrame) {
    long total = 0, frames = 0;
    for (long a : perFrame) {
        total += a;
        frames += a > 0;
    }
    std::sort(perFrame.begin(), perFrame.end());
    const std::string n(name);
    state.counters[n + "_median/frame"] = perFrame.empty() ? 0.0 : double(perFrame[perFrame.size() / 2]);
    state.counters[n + "_mean/frame"] = perFrame.empty() ? 0.0 : double(total) / double(perFrame.size());
    state.counters[n + "_frames_with_allocs"] = double(frames);
}

static void BM_LevelAllocations(benchmark::State& state) {
    const int level = int(state.range(0));
    Counts c;
    std::vector<long> whole;
    for (auto _ : state) {
        c.step.clear();
        c.draw.clear();
        whole.clear();
        bench::LevelPlay play(level);
        eng::Canvas::setScreenSize({1280, 720});
        eng::WorldDrawer drawer;
        c.step.reserve(size_t(play.length()));
        c.draw.reserve(size_t(play.length()));
        whole.reserve(size_t(play.length()));
        const Player* bunny = eng::findObjectOfType<Player>();
        while (!play.done()) {
            const bool steady = play.frame() >= kWarmUpFrames && bunny && !bunny->playerVictory;
            const long before = g_allocs.load();
            play.step();
            const long stepped = g_allocs.load();
            drawer.build({1280, 720});
            const long drawn = g_allocs.load();
            if (steady) {
                c.step.push_back(stepped - before);
                c.draw.push_back(drawn - stepped);
                whole.push_back(drawn - before);
            }
        }
    }
    summary(state, "whole", whole);
    summary(state, "step", c.step);
    summary(state, "draw", c.draw);
    state.counters["steady_frames"] = double(whole.size());
}
BENCHMARK(BM_LevelAllocations)->DenseRange(0, bench::kBenchLevels - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
