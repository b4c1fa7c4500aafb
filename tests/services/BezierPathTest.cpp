// The map road: points at a fraction of the length.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/services/BezierPath.h"
#include "engine/testing/TestWorld.h"

using eng::BezierPath;
using eng::GameObject;
using eng::Vec2;

namespace {

class BezierPathTest : public ::testing::Test {
protected:
    BezierPath& makePath(std::vector<Vec2> points, Vec2 at = {}) {
        auto& o = GameObject::create("curve");
        o.transform().setPosition({at.x, at.y, 0});
        auto& p = o.addComponent<BezierPath>();
        p.setPoints(std::move(points));
        return p;
    }
    eng::testing::TestWorld m_world;
};

// Arc length of the parabola x = 100u, y = 200u(1 - u) from x = 0 to x, in closed form.
double parabolaLength(double x) {
    auto F = [](double w) { return (w * std::sqrt(1 + w * w) + std::asinh(w)) / 2; };
    return 25 * (F(2) - F(2 - x / 25));
}

TEST_F(BezierPathTest, FractionsFollowTheLengthNotTheCurveParameter) {
    // The quadratic through (50, 100) raised to a cubic: its parameter runs fast
    // on the slopes and slow at the top.
    auto& p = makePath({{0, 0}, {100.0f / 3, 200.0f / 3}, {200.0f / 3, 200.0f / 3}, {100, 0}}, {10, -5});
    const double total = parabolaLength(100);
    EXPECT_NEAR(p.length(), total, 0.01);
    for (float f : {0.05f, 0.2f, 0.37f, 0.5f, 0.81f, 0.99f}) {
        const Vec2 local = p.getLocalPointAt(f);
        EXPECT_NEAR(parabolaLength(local.x) / total, f, 2e-4) << f;
        EXPECT_NEAR(local.y, 2 * local.x - local.x * local.x / 50, 0.01) << f;  // on the curve
    }
    // World positions carry the object's position.
    const Vec2 mid = p.getPointAt(0.5f);
    EXPECT_NEAR(mid.x, 60, 0.01);
    EXPECT_NEAR(mid.y, 45, 0.01);
}

TEST_F(BezierPathTest, SegmentsOfDifferentLengthShareTheFractionByLength) {
    // Two straight pieces, 10 and 90 long, with handles bunched towards one end.
    auto& p = makePath({{0, 0}, {8, 0}, {9.5f, 0}, {10, 0}, {10, 5}, {10, 80}, {10, 90}});
    EXPECT_NEAR(p.length(), 100, 1e-3);
    const Vec2 joint = p.getLocalPointAt(0.1f);
    EXPECT_NEAR(joint.x, 10, 0.01);
    EXPECT_NEAR(joint.y, 0, 0.01);
    for (float f : {0.03f, 0.07f, 0.3f, 0.55f, 0.96f}) {
        const Vec2 q = p.getLocalPointAt(f);
        EXPECT_NEAR(q.x + q.y, 100 * f, 0.01) << f;  // distance walked along the L
    }
}

TEST_F(BezierPathTest, OutOfRangeFractionsAndShortPathsAreSafe) {
    auto& p = makePath({{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 4}});  // one stray point
    EXPECT_EQ(p.segmentCount(), 1u);
    EXPECT_TRUE(eng::Log::contains("Bezier path: 5 points"));
    EXPECT_EQ(p.getLocalPointAt(-2), Vec2(0, 0));
    EXPECT_EQ(p.getLocalPointAt(7), Vec2(3, 0));
    EXPECT_EQ(p.getLocalPointAt(std::nanf("")), Vec2(0, 0));

    auto& single = makePath({{4, 2}}, {100, 0});
    EXPECT_EQ(single.getPointAt(0.5f), Vec2(104, 2));
    auto& empty = makePath({}, {7, 8});
    EXPECT_EQ(empty.getPointAt(0.5f), Vec2(7, 8));
    EXPECT_EQ(empty.length(), 0);
}

TEST_F(BezierPathTest, ThroughPointsPassesEveryPoint) {
    auto& p = makePath({});
    p.setThroughPoints({{0, 0}, {50, 30}, {120, -10}, {200, 0}});
    ASSERT_EQ(p.segmentCount(), 3u);
    EXPECT_EQ(p.pointOnSegment(1, 0), Vec2(50, 30));
    EXPECT_EQ(p.pointOnSegment(2, 0), Vec2(120, -10));
    EXPECT_EQ(p.getLocalPointAt(1), Vec2(200, 0));
    // Smooth at the inner points: the handles on both sides line up.
    const auto& c = p.points();
    const Vec2 in = c[3] - c[2], out = c[4] - c[3];
    EXPECT_NEAR(in.x * out.y - in.y * out.x, 0, 1e-3);
}

}  // namespace
