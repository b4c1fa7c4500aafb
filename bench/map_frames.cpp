// The world map scene's frame: the map's update (bunny walk and contacts,
// flags, locks, 20 chick icons in flight, every window built) and the build
// of its draw lists. Peer in the same run: the level 0 scene's frame, which
// the game already holds to its budget. Counts heap allocations per steady
// map frame (should be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/GameBuild.h"
#include "engine/Assets.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/World.h"
#include "engine/render/WorldDrawer.h"
#include "engine/services/Localization.h"
#include "menu/WorldMap.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"

namespace {
std::atomic<long> g_allocs{0};
}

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

namespace {

struct Game {
    eng::World world;
    Game() {
        static bool once = [] {
            eng::Log::setQuiet(true);
            const auto dir = std::filesystem::temp_directory_path() / "ct-bench-map";
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            eng::Device::setDataDir(dir);
            eng::Layers::load(eng::Assets::path("config/layers.json"));
            eng::Localization::loadDefault();
            app::registerScenes();
            app::registerPrefabs();
            return true;
        }();
        (void)once;
        eng::Input::reset();
        app::createLongLivedObjects();
    }
};

void frames(benchmark::State& state, int scene, bool chicks) {
    Game g;
    g.world.loadSceneNow(1);
    SavingScript& r = *SavingScript::instance;
    r.completedLvls = 30;
    for (int i = 0; i < 7; ++i) r.unlockedLocks[size_t(i)] = 1;
    r.targetLvl = 29;
    r.activeLvl = -1;
    r.bezierProgress = 0.2f;  // far from the target: the bunny walks the whole time
    r.chicksFromLastLvl = chicks ? 40 : 0;
    r.saveAllData();
    g.world.loadSceneNow(scene);
    eng::WorldDrawer drawer;
    g.world.setRenderHook([&] { drawer.build({1280, 720}); });
    for (int i = 0; i < 70; ++i) g.world.step();  // started, icons out (1 s)
    long allocs = 0, n = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        g.world.step();
        allocs += g_allocs.load() - before;
        ++n;
    }
    state.counters["allocs_per_frame"] = double(allocs) / double(n ? n : 1);
    if (WorldMap::Instance) state.counters["chick_icons"] = double(WorldMap::Instance->chickIconsInFlight());
}

void BM_MapFrame(benchmark::State& s) { frames(s, 2, true); }
void BM_LevelZeroFrame(benchmark::State& s) { frames(s, 3, false); }

}  // namespace

// Each frame is one step of the world with its draw lists; the chick icons
// land after about two seconds of frames, so the runs are kept short enough
// for them to be in flight: 100 iterations is 1.7 s of game time.
BENCHMARK(BM_MapFrame)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LevelZeroFrame)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
