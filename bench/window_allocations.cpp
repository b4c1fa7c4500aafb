// Heap allocations per steady frame of the whole process, in a window (SDL's
// dummy video and audio drivers): the world's step, the window's events, the
// draw and the present, SDL and its image and sound libraries included: every
// malloc of every thread is counted (ProcessAllocations.h). The goal is 0 in
// every scene a player stays in: each level playing its committed replay (from
// the third second to the bunny reaching the flag), the map, the village with
// 500 chicks, the furnishing room, the store and the skins panel (their test
// replays). A first use (a sound, an image) must be loaded before the scene's
// first frame, so a count mid-scene is a fault too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProcessAllocations.h"
#include "VillagePlay.h"
#include "engine/SceneRegistry.h"
#include "engine/sdl/Presenter.h"
#include "platformer/Player.h"

namespace {

constexpr int64_t kWarmUpFrames = 180;
// CT_ALLOC_TRACE=N: allocationTraced() is called for each allocation of frame N
// (run under a debugger to see where they come from). CT_ALLOC_STACKS=1: the
// stacks of every counted frame's allocations are printed after each scene
// (ProcessAllocations.h).
const int64_t kTraceFrame = std::getenv("CT_ALLOC_TRACE") ? std::atoll(std::getenv("CT_ALLOC_TRACE")) : -1;
int64_t g_frame = 0;

void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

struct Tally {
    std::string scene;  // names the stacks printed for CT_ALLOC_STACKS
    std::vector<long> perFrame;
    void report(benchmark::State& state) const {
        long total = 0, frames = 0, worst = 0;
        for (long a : perFrame) {
            total += a;
            frames += a > 0;
            worst = std::max(worst, a);
        }
        state.counters["allocs_mean/frame"] = perFrame.empty() ? 0.0 : double(total) / double(perFrame.size());
        state.counters["allocs_max/frame"] = double(worst);
        state.counters["frames_with_allocs"] = double(frames);
        state.counters["steady_frames"] = double(perFrame.size());
        bench::printStacks(scene.c_str());
    }
};

// One frame as the game's loop runs it in a window, counted whole; a steady
// frame's allocations have their stacks kept when CT_ALLOC_STACKS asks.
template <class Step>
long countedFrame(eng::Presenter& presenter, bool steady, Step&& step) {
    eng::InputState device;
    bench::g_traceAllocations = ++g_frame == kTraceFrame;
    bench::g_recordStacks = steady && bench::g_stacksWanted;
    const long before = bench::processAllocations();
    presenter.pollEvents(device);
    step();
    presenter.draw();
    const long n = bench::processAllocations() - before;
    bench::g_recordStacks = false;
    bench::g_traceAllocations = false;
    return n;
}

void BM_WindowLevelAllocations(benchmark::State& state) {
    useDummyDrivers();
    Tally tally{"level " + std::to_string(state.range(0))};
    for (auto _ : state) {
        // The window (and the sound device) first, as the game opens them before its first scene.
        eng::Presenter presenter(false, 1280, 720);
        if (!presenter.ok()) {
            state.SkipWithError("no window");
            return;
        }
        bench::LevelPlay play(int(state.range(0)));
        const Player* bunny = eng::findObjectOfType<Player>();
        tally.perFrame.reserve(size_t(play.length()));
        while (!play.done()) {
            const bool steady = play.frame() >= kWarmUpFrames && bunny && !bunny->playerVictory;
            const long n = countedFrame(presenter, steady, [&] { play.step(); });
            if (steady) tally.perFrame.push_back(n);
        }
    }
    tally.report(state);
}
BENCHMARK(BM_WindowLevelAllocations)->DenseRange(0, 51)->Iterations(1)->Unit(benchmark::kMillisecond);

// A scene by name with an optional test replay (tests/replays/NAME.replay);
// frames from the third second on are counted.
class ScenePlay {
public:
    ScenePlay(const std::string& scene, const std::string& replay) {
        bench::prepareGame();
        if (!replay.empty()) m_replay = app::Replay::load(std::string(CT_SOURCE_DIR) + "/tests/replays/" + replay);
        eng::Random::seed(0);
        m_world = std::make_unique<eng::World>();
        m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
        app::createLongLivedObjects();
        m_world->loadSceneNow(eng::SceneRegistry::findByName(scene)->buildIndex);
        app::enterStartScene();
    }
    void step() {
        ++m_frame;
        m_input = m_replay ? m_replay->at(m_frame) : eng::InputState{};
        m_world->step();
    }
    int64_t frame() const { return m_frame; }

private:
    std::optional<app::Replay> m_replay;
    std::unique_ptr<eng::World> m_world;
    eng::InputState m_input;
    int64_t m_frame = 0;
};

void sceneAllocations(benchmark::State& state, const std::string& scene, const std::string& replay, int64_t frames) {
    useDummyDrivers();
    Tally tally{scene};
    for (auto _ : state) {
        eng::Presenter presenter(false, 1280, 720);
        if (!presenter.ok()) {
            state.SkipWithError("no window");
            return;
        }
        ScenePlay play(scene, replay);
        while (play.frame() < frames) {
            const bool steady = play.frame() >= kWarmUpFrames;
            const long n = countedFrame(presenter, steady, [&] { play.step(); });
            if (steady) tally.perFrame.push_back(n);
        }
    }
    tally.report(state);
}
void BM_WindowMapAllocations(benchmark::State& state) { sceneAllocations(state, "WorldMap", "", 900); }
void BM_WindowRoomAllocations(benchmark::State& state) { sceneAllocations(state, "room", "", 900); }
void BM_WindowStoreAllocations(benchmark::State& state) { sceneAllocations(state, "store", "store.replay", 900); }
void BM_WindowSkinsAllocations(benchmark::State& state) { sceneAllocations(state, "skins", "skins.replay", 900); }
BENCHMARK(BM_WindowMapAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRoomAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStoreAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSkinsAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

// The village with 500 chicks: every frame after its crowd has landed and the
// pop-up waves reached their peak.
void BM_WindowVillageAllocations(benchmark::State& state) {
    useDummyDrivers();
    Tally tally{"village"};
    for (auto _ : state) {
        eng::Presenter presenter(false, 1280, 720);
        if (!presenter.ok()) {
            state.SkipWithError("no window");
            return;
        }
        bench::VillagePlay play(int(state.range(0)));
        for (int i = 0; i < 900; ++i) countedFrame(presenter, false, [&] { play.step(); });
        for (int i = 0; i < 600; ++i) tally.perFrame.push_back(countedFrame(presenter, true, [&] { play.step(); }));
    }
    tally.report(state);
}
BENCHMARK(BM_WindowVillageAllocations)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
