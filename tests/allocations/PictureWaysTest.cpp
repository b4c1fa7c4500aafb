// One picture drawn in several ways in a frame (stretched and not, faded and not)
// costs the software renderer nothing once each way has been drawn. Counted at
// malloc, so that SDL's own allocations count: the renderer used to map a picture
// again (and allocate) every time one copy of it was stretched and the next was not.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/sdl/Presenter.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CT_COUNTS_MALLOC 0  // the sanitizer owns malloc
#else
#define CT_COUNTS_MALLOC 1
namespace {
std::atomic<long> g_mallocs{0};
}
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
}
#endif

namespace {

TEST(PictureWays, StretchedFadedAndPlainCopiesOfOnePictureAllocateNothingFrameAfterFrame) {
#if !CT_COUNTS_MALLOC
    GTEST_SKIP() << "malloc belongs to the sanitizer in this build";
#else
    eng::World world;
    auto& camObj = eng::GameObject::create("Main Camera");
    camObj.setTag("MainCamera");
    camObj.addComponent<eng::Camera>();
    const eng::SpriteSheet* coin = eng::SpriteSheet::load("sprites/coin.json");
    ASSERT_TRUE(coin);
    // The ways take turns in the drawing order, so each frame switches between them several times.
    struct Way {
        float scale, alpha, red;
    };
    const Way ways[] = {{1, 1, 1}, {2, 1, 1}, {1, 0.5f, 1}, {3, 0.5f, 1}, {1, 1, 0.5f}, {1, 1, 1}, {2, 0.7f, 0.6f}};
    int order = 0;
    for (const Way& w : ways) {
        auto& o = eng::GameObject::create("coin");
        o.transform().setPosition({float(order) * 20 - 60, 0, 0});
        o.transform().setLocalScale({w.scale, w.scale, 1});
        auto& r = o.addComponent<eng::SpriteRenderer>(coin->sprite(0));
        r.color = {w.red, 1, 1, w.alpha};
        r.sortingOrder = order++;
    }
    eng::Presenter presenter(true, 1280, 720);
    ASSERT_TRUE(presenter.ok());
    for (int i = 0; i < 3; ++i) {  // each way is seen once
        world.step();
        presenter.draw();
    }
    const long before = g_mallocs.load();
    for (int i = 0; i < 10; ++i) {
        world.step();
        presenter.draw();
    }
    EXPECT_EQ(g_mallocs.load() - before, 0);
#endif
}

}  // namespace
