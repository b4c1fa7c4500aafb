// A camera's draw list is sized on the scene's first frame for everything the
// scene can show, so more sprites coming into view mid-level (the camera
// reaching a crowd of coins, a pool waking) do not grow it.
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/WorldDrawer.h"
#include "engine/testing/TestWorld.h"

using testing_allocs::AllocationScope;

namespace {

constexpr eng::Vec2 kScreen{1280, 720};

// A crowd of 300 in the middle of the view: 30 columns, 10 rows.
eng::Vec2 spot(int i) { return {float(i % 30) * 6 - 90, float(i / 30) * 8 - 40}; }

TEST(DrawRoom, MoreSpritesInViewThanOnTheFirstFrameAllocateNothing) {
    eng::testing::TestWorld world;
    auto& camObj = eng::GameObject::create("Main Camera");
    camObj.setTag("MainCamera");
    camObj.addComponent<eng::Camera>();
    const eng::SpriteSheet* coin = eng::SpriteSheet::load("sprites/coin.json");
    const eng::SpriteSheet* bumper = eng::SpriteSheet::load("sprites/bumper.json");
    ASSERT_TRUE(coin && bumper);
    // Two sheets taking turns in the drawing order: every sprite is a batch of its own.
    std::vector<eng::GameObject*> far, asleep;
    for (int i = 0; i < 300; ++i) {
        const bool sleeps = i >= 4 && i % 2 == 1;
        auto& o = eng::GameObject::create("coin", !sleeps);
        o.transform().setPosition({spot(i).x + (i < 4 ? 0 : 5000.0f), spot(i).y, 0});
        auto& r = o.addComponent<eng::SpriteRenderer>((i % 2 ? bumper : coin)->sprite(0));
        r.sortingOrder = i;
        if (i >= 4) (sleeps ? asleep : far).push_back(&o);
    }
    world.step();
    eng::WorldDrawer drawer;
    drawer.build(kScreen);
    ASSERT_EQ(drawer.cameraCount(), 1u);
    const size_t first = drawer.camera(0).list.size();
    EXPECT_EQ(first, 4u);
    // The camera's view now holds them all: the far ones brought over, the pool awake.
    for (auto* list : {&far, &asleep})
        for (eng::GameObject* o : *list) o->transform().setPosition(o->transform().position() - eng::Vec3{5000, 0, 0});
    for (eng::GameObject* o : asleep) o->setActive(true);
    world.step();
    AllocationScope scope;
    drawer.build(kScreen);
    drawer.build(kScreen);
    EXPECT_EQ(scope.count(), 0);
    const eng::DrawList& list = drawer.camera(0).list;
    EXPECT_EQ(list.size(), 300u);
    EXPECT_EQ(list.batches().size(), list.size());
}

// The batches take the items' room: a count that climbs within the items' room
// (a view scrolling onto a few more tiles each frame) grows neither list.
TEST(DrawRoom, BatchesGrowOnlyWhenTheItemsDo) {
    eng::DrawList list;
    auto frame = [&](int items) {
        list.clear();
        for (int i = 0; i < items; ++i) {
            eng::DrawItem it;
            it.texture = uint32_t(1 + i % 2);  // every item a batch of its own
            list.add(it);
        }
        list.finish();
    };
    frame(100);
    const size_t room = list.items().capacity();
    ASSERT_GT(room, 101u);
    AllocationScope scope;
    for (size_t n = 101; n <= room; ++n) frame(int(n));
    EXPECT_EQ(scope.count(), 0);
    EXPECT_EQ(list.batches().size(), room);
}

}  // namespace
