// The draw path of a busy frame: building the camera and UI draw lists from the
// world. Counts heap allocations per steady frame (should be 0) and the batches
// that one sprite texture makes (should be 1).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
std::atomic<long> g_allocs{0};
}

// The counting allocator below hands out malloc'd memory and frees it again;
// GCC cannot see that the two match.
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

static void BM_BuildDrawLists(benchmark::State& state) {
    eng::World world;
    auto& cam = eng::GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<eng::Camera>();
    const eng::SpriteSheet* coin = eng::SpriteSheet::load("sprites/coin.json");
    const int sprites = int(state.range(0));
    for (int i = 0; i < sprites; ++i) {
        auto& o = eng::GameObject::create("coin");
        o.transform().setPosition({float(i % 16) * 16 - 128, float(i / 16) * 16 - 64, 0});
        o.addComponent<eng::SpriteRenderer>(coin->sprite(i % 8));
    }
    auto& fx = eng::GameObject::create("fx");
    auto& pe = fx.addComponent<eng::ParticleEmitter>();
    pe.maxParticles = 64;
    auto& canvasObj = eng::GameObject::create("Canvas");
    canvasObj.addComponent<eng::RectTransform>();
    canvasObj.addComponent<eng::Canvas>();
    auto& label = eng::GameObject::create("Label");
    label.transform().setParent(&canvasObj.transform(), false);
    label.addComponent<eng::RectTransform>().sizeDelta = {400, 60};
    label.addComponent<eng::Text>("<sprite=0> 120 <color=#FF0000>coins</color>", 32);
    world.step();
    eng::WorldDrawer drawer;
    drawer.build({1280, 720});  // first frame sizes the lists
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        drawer.build({1280, 720});
        allocs += g_allocs.load() - before;
        ++frames;
        benchmark::DoNotOptimize(drawer.camera(0).list.size());
    }
    size_t coinBatches = 0;
    for (const auto& b : drawer.camera(0).list.batches()) coinBatches += b.texture == coin->texture();
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
    state.counters["coin_batches"] = double(coinBatches);
    state.counters["items"] = double(drawer.camera(0).list.size());
}
BENCHMARK(BM_BuildDrawLists)->Arg(64)->Arg(512);

BENCHMARK_MAIN();
