// Frames per second of the sandbox scene, headless on one core.
#include <benchmark/benchmark.h>

#include "app/GameBuild.h"
#include "engine/Assets.h"
#include "engine/Layers.h"
#include "engine/SceneRegistry.h"
#include "engine/testing/TestWorld.h"

namespace {

// Layers, scenes and prefabs are set up before the timed loop, so only world.step() is measured,
// on one world that keeps its state between iterations.
void BM_SandboxFrames(benchmark::State& state) {
    eng::testing::TestWorld world;
    eng::Layers::load(eng::Assets::path("config/layers.json"));
    app::registerScenes();
    app::registerPrefabs();
    world.loadScene("sandbox");
    for (auto _ : state) world.step();
    // kIsRate divides the count by the measured time: 100,000 steps in 2 s show as 50,000.
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SandboxFrames)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
