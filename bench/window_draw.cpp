// Drawing level frames into a real window, present included, as a player's
// machine does it: the path the game chooses at start-up beside GL forced, one
// after the other in the same run. Each side plays the level's committed
// replay, steps 240 frames to get past the first uses, then draws and presents
// every frame of the next 360; the time is the process's CPU time (GL drivers
// that draw on the processor run threads of their own).
//
// Run it under an X server for the figures that matter (no graphics card:
// `Xvfb :9 -screen 0 2560x1440x24 & DISPLAY=:9 bench_window_draw`); with no
// DISPLAY it falls back to SDL's dummy video driver, where both sides draw
// with the software renderer. The X server's own time is not counted.
// Goals: 2 ms or less at 1280x720, 4 ms at 1920x1080, 6 ms at 2560x1440.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <string>

#include "LevelPlay.h"
#include "engine/sdl/Presenter.h"

namespace {

constexpr int64_t kWarmFrames = 240;
constexpr int64_t kDrawnFrames = 360;

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Side {
    double ms = 0;  // per drawn frame
    std::string renderer;
    bool ok = false;
};

Side drawSide(int level, int width, int height, eng::Presenter::Drawing drawing) {
    Side side;
    bench::LevelPlay play(level);
    eng::Presenter presenter(false, width, height, drawing);
    if (!presenter.ok()) return side;
    side.renderer = presenter.renderer();
    eng::InputState ignored;
    int64_t drawn = 0;
    double seconds = 0;
    while (!play.done() && drawn < kDrawnFrames) {
        presenter.pollEvents(ignored);
        play.step();
        if (play.frame() <= kWarmFrames) continue;
        const double t0 = processSeconds();
        presenter.draw();
        seconds += processSeconds() - t0;
        ++drawn;
    }
    side.ms = drawn ? 1000 * seconds / double(drawn) : 0;
    side.ok = drawn > 0;
    return side;
}

void BM_WindowDraw(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int level = int(state.range(0)), width = int(state.range(1)), height = int(state.range(2));
    Side chosen, gl;
    for (auto _ : state) {
        chosen = drawSide(level, width, height, eng::Presenter::Drawing::Automatic);
        gl = drawSide(level, width, height, eng::Presenter::Drawing::Gl);
        if (!chosen.ok || !gl.ok) {
            state.SkipWithError("no window could be opened");
            return;
        }
        state.SetIterationTime(chosen.ms / 1000);
    }
    state.SetLabel("chosen: " + chosen.renderer + ", peer: " + gl.renderer);
    state.counters["ms/frame"] = chosen.ms;
    state.counters["gl_ms/frame"] = gl.ms;
    state.counters["gl/chosen"] = chosen.ms > 0 ? gl.ms / chosen.ms : 0.0;
}
BENCHMARK(BM_WindowDraw)
    ->ArgNames({"level", "w", "h"})
    ->Args({3, 1280, 720})
    ->Args({3, 1920, 1080})
    ->Args({3, 2560, 1440})
    ->Args({44, 1280, 720})
    ->Args({44, 1920, 1080})
    ->Args({44, 2560, 1440})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
