// The store's screens on the world map. Heap allocations per frame while the
// skins panel glides and zooms, and per frame with the crown board up (both
// should be 0), against the plain map frame in the same run; and the CPU time
// of opening the achievements screen with 28 crowns and 52 full leaderboards,
// against opening the map's best-times board.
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
#include "engine/World.h"
#include "engine/render/WorldDrawer.h"
#include "engine/services/Localization.h"
#include "menu/BestTimesWindow.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"
#include "services/GamesService.h"
#include "store/AchievementsScreen.h"
#include "store/CrownBoard.h"
#include "store/GamesIds.h"
#include "store/SkinsPanel.h"

namespace {
// Replaces the global operator new with a counting one, so the allocations of a frame are the
// counter's difference across one world step. Map sets up the world map scene with a played-in
// save, and every benchmark builds its own. The frame benchmarks warm the scene up, add up what
// Map::step() returns and pass the sums to report(). The two benchmarks that open a screen use the
// same scene but leave the measuring to the library's timer.
std::atomic<long> g_allocs{0};
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// malloc(0) may return null, which would look like a failed allocation, so a zero size asks for
// one byte. Array new goes through here by default; direct malloc calls are not counted.
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Map {
    eng::World world;
    eng::WorldDrawer drawer;
    Map() {
        // A Map is built for every benchmark run and repetition, but this set-up happens once per
        // process, so the data directory is emptied only before the first one.
        static bool once = [] {
            eng::Log::setQuiet(true);
            const auto dir = std::filesystem::temp_directory_path() / "ct-bench-store";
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
        world.loadSceneNow(1);
        SavingScript& r = *SavingScript::instance;
        r.completedLvls = 3;
        r.targetLvl = 2;
        // With the next line this gives three kinds of crown: 0 to 9 unlocked and collected, 10 to
        // 19 unlocked only, 20 to 27 locked. It is set before scene 2 loads.
        for (int i = 0; i < 28; ++i) r.crownsUnlocked[size_t(i)] = i < 20;
        for (int i = 0; i < 28; ++i) r.crownsCollected[size_t(i)] = i < 10;
        r.saveAllData();
        world.loadSceneNow(2);
        // The hook keeps this Map's address, so a Map must stay where it was built.
        world.setRenderHook([this] { drawer.build({1280, 720}); });
        for (int i = 0; i < 70; ++i) world.step();
    }
    // One frame, its heap allocations.
    long step() {
        // The counter is shared by the whole process, so allocations made by other threads during
        // the step are included.
        const long before = g_allocs.load();
        world.step();
        return g_allocs.load() - before;
    }
};

void report(benchmark::State& state, long allocs, long frames) {
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}

void BM_MapFrame(benchmark::State& state) {
    Map m;
    // With the constructor's 70 steps the scene is 310 steps old when counting starts.
    for (int i = 0; i < 240; ++i) m.world.step();
    long allocs = 0, n = 0;
    for (auto _ : state) allocs += m.step(), ++n;
    report(state, allocs, n);
}

void BM_SkinsGlideFrame(benchmark::State& state) {
    Map m;
    for (int i = 0; i < 240; ++i) m.world.step();  // past the sign-in
    SkinsPanel& p = *SkinsPanel::Instance;
    long allocs = 0, n = 0;
    for (auto _ : state) {
        // True on the first pass too, so the panel is first opened here. A turn uses up one of the
        // benchmark's iterations but adds nothing to allocs or n.
        if (!p.cameraMovingDown && !p.cameraZoomingDown && !p.cameraMovingUp && !p.cameraZoomingUp) {
            // The glide is over: turn round (not measured).
            state.PauseTiming();
            if (p.isOpen()) p.openLvlSelectionPanel();
            else p.openSkinsPanel();
            for (int i = 0; i < 20; ++i) m.world.step();  // past the scheduled panel steps (0.3 s)
            state.ResumeTiming();
            continue;
        }
        allocs += m.step(), ++n;
    }
    report(state, allocs, n);
    // Lower than the iteration count, because of the turns; at 0 the allocation figure would mean
    // nothing.
    state.counters["glide_frames"] = double(n);
}

void BM_CrownBoardFrame(benchmark::State& state) {
    Map m;
    // Opened before the warm-up, so the cost of opening stays out of the count.
    CrownBoard::Instance->showWindow();
    // Past the games service's sign-in 4 s after the start (its log lines are not a frame's).
    for (int i = 0; i < 240; ++i) m.world.step();
    long allocs = 0, n = 0;
    for (auto _ : state) allocs += m.step(), ++n;
    report(state, allocs, n);
}

void fillGames() {
    GamesService& s = GamesService::instance();
    const GamesIds& ids = GamesIds::get();
    // Odd crowns are reported at 100 and even ones at 0, so the list mixes both.
    for (int i = 0; i < 28; ++i) s.reportAchievement(ids.crown(i), i % 2 ? 100 : 0);
    for (const std::string& b : ids.leaderboards)
        for (int k = 0; k < int(GamesService::kRunsKept); ++k) s.reportScore(b, 30000 + k * 100);
}

void BM_OpenAchievementsScreen(benchmark::State& state) {
    Map m;
    // Filled before the loop, so only show() is timed.
    fillGames();
    AchievementsScreen& a = *AchievementsScreen::Instance;
    for (auto _ : state) {
        a.show();
        benchmark::DoNotOptimize(a.rows.back());
    }
}

void BM_OpenBestTimesBoard(benchmark::State& state) {
    Map m;
    BestTimesWindow& w = *WorldMap::Instance->timersWindow;
    for (auto _ : state) {
        w.showWindow();
        benchmark::DoNotOptimize(&w);
    }
}

}  // namespace

// The fixed 120 iterations give each repetition the same number of passes.
BENCHMARK(BM_MapFrame)->Iterations(120)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SkinsGlideFrame)->Iterations(120)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CrownBoardFrame)->Iterations(120)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenAchievementsScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenBestTimesBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
