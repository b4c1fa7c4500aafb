// What a pooled object does when it first wakes mid-level must not reach for the
// heap: its component lookups, its bound methods.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "level/hazards/Fireball.h"
#include "platformer/ParticleController.h"

using testing_allocs::AllocationScope;

namespace {

class Plain : public eng::Component {};

TEST(FirstWake, LookupsOfNewTypesFitTheRoomKeptWhenComponentsAreAdded) {
    eng::GameObject o("puff");
    auto& plain = o.addComponent<Plain>();
    auto& renderer = o.addComponent<eng::SpriteRenderer>();
    AllocationScope scope;
    // Found, missing and found again: each type is remembered once.
    EXPECT_EQ(o.getComponent<eng::SpriteRenderer>(), &renderer);
    EXPECT_EQ(o.getComponent<eng::RectTransform>(), nullptr);
    EXPECT_EQ(o.getComponent<Plain>(), &plain);
    EXPECT_EQ(o.getComponent<Fireball>(), nullptr);
    EXPECT_EQ(o.getComponent<eng::RectTransform>(), nullptr);
    EXPECT_EQ(scope.count(), 0);
}

TEST(FirstWake, BindingANameAgainReplacesItsFunctionWithoutAllocating) {
    Plain c;
    int called = 0;
    c.bindMethod("AMethodNameLongerThanTheShortStringBuffer", [&] { called = 1; });
    AllocationScope scope;
    c.bindMethod("AMethodNameLongerThanTheShortStringBuffer", [&] { called = 2; });
    EXPECT_EQ(scope.count(), 0);
    c.callMethod("AMethodNameLongerThanTheShortStringBuffer");
    EXPECT_EQ(called, 2);
}

// The scene's read-ahead binds the methods, so the first wake only rebinds them.
TEST(FirstWake, PreloadedFireballsAndPuffsBindWithoutAllocatingOnCreate) {
    eng::GameObject ball("fireball");
    auto& f = ball.addComponent<Fireball>();
    eng::GameObject puff("puff");
    auto& p = puff.addComponent<ParticleController>();
    f.preload();
    p.preload();
    AllocationScope scope;
    f.onCreate();
    p.onCreate();
    EXPECT_TRUE(f.hasMethod("SetActiveFalse"));
    EXPECT_TRUE(p.hasMethod("SetGOActive"));
    EXPECT_EQ(scope.count(), 0);
}

}  // namespace
