// Simulation frames per second of whole levels, headless on one core: each run
// plays a committed level replay from its first frame to its last (the flag,
// the fireworks and the victory window). Building the scene is not counted;
// "startup_ms" says what it costs. Times are the thread's CPU time, so that a
// machine busy with other work gives the same figures. The goal is 50,000
// frames/s on every level.
#include <benchmark/benchmark.h>

#include <time.h>

#include "LevelPlay.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_LevelFrames(benchmark::State& state) {
    const int level = int(state.range(0));
    int64_t frames = 0;
    double stepping = 0, startup = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        bench::LevelPlay play(level);
        const double t1 = cpuSeconds();
        while (!play.done()) play.step();
        const double t2 = cpuSeconds();
        frames += play.frame();
        startup += t1 - t0;
        stepping += t2 - t1;
        state.SetIterationTime(t2 - t1);
    }
    state.counters["frames/s"] = double(frames) / stepping;
    state.counters["startup_ms"] = 1000 * startup / double(state.iterations());
    state.counters["frames"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_LevelFrames)->DenseRange(0, bench::kBenchLevels - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
