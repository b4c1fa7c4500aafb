// Frames of the movement gym per second, headless, with the bunny running and
// jumping on a fixed input pattern; also the grid queries each frame costs.
#include <benchmark/benchmark.h>

#include "app/GameBuild.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platformer/GridQuery.h"
#include "platformer/Player.h"

static void BM_GymFrames(benchmark::State& state) {
    eng::Log::setQuiet(true);
    eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
    app::registerScenes();
    app::registerPrefabs();
    eng::World world;
    world.loadSceneNow(app::kFirstTestScene + 1);  // "gym"
    int64_t frame = 0;
    world.setInputHook([&] {
        eng::InputState in;
        in.jump = in.doubleJump = (frame % 90) < 8;  // a held jump every second and a half
        eng::Input::beginFrame(in);
    });
    GridQuery::resetCount();
    for (auto _ : state) {
        ++frame;
        world.step();
    }
    state.counters["frames/s"] = benchmark::Counter(double(frame), benchmark::Counter::kIsRate);
    state.counters["queries/frame"] = double(GridQuery::count()) / double(frame);
}
BENCHMARK(BM_GymFrames);

BENCHMARK_MAIN();
