// The village at its busiest: 500 chick bodies hopping, eight houses producing
// and carrot pop-ups in flight. BM_VillageUpdate steps the simulation only
// (no drawing) and reports frames per second; the peer is the same village
// with no chicks, measured in the same run. BM_VillageDrawList counts heap
// allocations while the draw list of each steady frame is built (goal: 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "LevelPlay.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/Canvas.h"
#include "progress/SavingScript.h"
#include "village/VillageScreen.h"

namespace {
std::atomic<long> g_allocs{0};

class VillagePlay {
public:
    explicit VillagePlay(int chicks) {
        bench::prepareGame();
        eng::Random::seed(0);
        m_world = std::make_unique<eng::World>();
        m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
        app::createLongLivedObjects();
        SavingScript& r = *SavingScript::instance;
        r.openMenuFromAnim = false;
        r.chicks = chicks;
        r.carrots = 0;
        for (int h = 0; h < 8; ++h) {
            r.SaveInt(5, "B1" + std::to_string(h));
            r.SaveInt(60 - 7 * h, "B4" + std::to_string(h));
        }
        for (int c = 0; c < chicks; ++c) r.SaveInt(c < 80 ? c / 10 : -1, "C2" + std::to_string(c));
        m_world->loadSceneNow(1);
        for (int i = 0; i < 300; ++i) step();  // everyone has landed and hops
    }
    void step() {
        ++m_frame;
        // A claim's worth of pop-ups every half second keeps a dozen in flight.
        if (m_frame % 30 == 0 && VillageScreen::Instance) {
            SavingScript::instance->carrotsAmountToAdd += 6;
            VillageScreen::Instance->SpawnCarrots(6, 1);
        }
        m_world->step();
    }

private:
    std::unique_ptr<eng::World> m_world;
    eng::InputState m_input;
    int64_t m_frame = 0;
};
}  // namespace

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

static void BM_VillageUpdate(benchmark::State& state) {
    VillagePlay play(int(state.range(0)));
    for (auto _ : state) play.step();
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// 0 chicks: the peer, the village's own cost without its crowd.
BENCHMARK(BM_VillageUpdate)->Arg(0)->Arg(500)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

// A crowd far beyond the houses' rooms (a damaged or edited save): the time of
// a frame grows in step with the chicks, so 20,000 cost about twenty times
// 1,000 (goal: linear; before, 10,000 chicks took 27 ms a frame, 30,000 215 ms).
static void BM_VillageCrowd(benchmark::State& state) {
    VillagePlay play(int(state.range(0)));
    for (auto _ : state) play.step();
}
BENCHMARK(BM_VillageCrowd)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(60)->Unit(benchmark::kMillisecond);

static void BM_VillageDrawList(benchmark::State& state) {
    VillagePlay play(int(state.range(0)));
    eng::Canvas::setScreenSize({1280, 720});
    eng::WorldDrawer drawer;
    // Long enough for the pop-up waves to reach their peak once.
    for (int i = 0; i < 1200; ++i) {
        play.step();
        drawer.build({1280, 720});
    }
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        play.step();
        const long before = g_allocs.load();
        drawer.build({1280, 720});
        allocs += g_allocs.load() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? double(allocs) / double(frames) : 0.0;
}
BENCHMARK(BM_VillageDrawList)->Arg(0)->Arg(500)->Iterations(600)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
