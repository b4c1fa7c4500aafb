// Drawing a level frame at 1280x720 with SDL's software renderer into an
// off-screen surface: the draw lists built from the world, then every camera's
// target and the canvases drawn. Each level plays its committed replay; every
// fifth frame from the fourth second on is drawn and timed (thread CPU time).
// The goal is 4 ms or less per frame on every level at 1280x720; the bigger
// screens are measured beside it.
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

void drawLevel(benchmark::State& state, int level, int width, int height) {
    int64_t drawn = 0;
    double seconds = 0;
    for (auto _ : state) {
        bench::LevelPlay play(level);
        eng::Presenter presenter(true, width, height);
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
void BM_LevelDraw(benchmark::State& state) { drawLevel(state, int(state.range(0)), 1280, 720); }
BENCHMARK(BM_LevelDraw)->DenseRange(0, bench::kBenchLevels - 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The same frames on bigger screens: the world's target stays at its art size,
// only its whole-number growth and the UI cost more pixels.
void BM_LevelDrawAt(benchmark::State& state) {
    drawLevel(state, int(state.range(0)), int(state.range(1)), int(state.range(2)));
}
BENCHMARK(BM_LevelDrawAt)
    ->Args({3, 1920, 1080})
    ->Args({3, 2560, 1440})
    ->Args({8, 1920, 1080})
    ->Args({8, 2560, 1440})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
