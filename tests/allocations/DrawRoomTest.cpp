// Draw lists keep the room they need: more items than last frame within it take no new buffer.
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
