// Simulation frames per second of whole levels, headless on one core: each run
// plays a committed level replay from its first frame to its last (the flag,
// the fireworks and the victory window). Building the scene is not counted;
// "startup_ms" says what it costs. The goal is 50,000 frames/s on every level.
#include <benchmark/benchmark.h>

#include <chrono>

#include "LevelPlay.h"

namespace {

void BM_LevelFrames(benchmark::State& state) {
    const int level = int(state.range(0));
    int64_t frames = 0;
    double stepping = 0, startup = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        bench::LevelPlay play(level);
        const auto t1 = std::chrono::steady_clock::now();
        while (!play.done()) play.step();
        const auto t2 = std::chrono::steady_clock::now();
        frames += play.frame();
        startup += std::chrono::duration<double>(t1 - t0).count();
        stepping += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["frames/s"] = double(frames) / stepping;
    state.counters["startup_ms"] = 1000 * startup / double(state.iterations());
    state.counters["frames"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_LevelFrames)->DenseRange(0, bench::kBenchLevels - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
