// Drawing a level frame at 1280x720 with SDL's software renderer into an
// off-screen surface: the draw lists built from the world, then every camera's
// target and the canvases drawn. Each level plays its committed replay; every
// fifth frame from the fourth second on is drawn and timed (thread CPU time).
// The goal is 4 ms or less per frame on every level.
#include <benchmark/benchmark.h>
#include <time.h>

#include "LevelPlay.h"
#include "engine/sdl/Presenter.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_LevelDraw(benchmark::State& state) {
    const int level = int(state.range(0));
    int64_t drawn = 0;
    double seconds = 0;
    for (auto _ : state) {
        bench::LevelPlay play(level);
        eng::Presenter presenter(true, 1280, 720);
        if (!presenter.ok()) {
            state.SkipWithError("no software renderer");
            return;
        }
        double iteration = 0;
        while (!play.done()) {
            play.step();
            if (play.frame() < 240 || play.frame() % 5 != 0) continue;
            const double t0 = cpuSeconds();
            presenter.draw();
            iteration += cpuSeconds() - t0;
            ++drawn;
        }
        seconds += iteration;
        state.SetIterationTime(iteration);
    }
    state.counters["ms/frame"] = drawn ? 1000 * seconds / double(drawn) : 0.0;
    state.counters["frames_drawn"] = double(drawn);
}
BENCHMARK(BM_LevelDraw)->DenseRange(0, bench::kBenchLevels - 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
