// A class's field table reads a map object's properties as one read each would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/FieldTable.h"

namespace {

struct Placed {
    float speed = 1.5f;
    int count = 3;
    bool loop = false;
    std::string art = "plain";
    eng::Vec2 offset{1, 2};
    eng::Color tint{1, 1, 1, 1};
};

const eng::FieldTable<Placed> kTable{{"speed", &Placed::speed}, {"count", &Placed::count},
                                     {"loop", &Placed::loop},   {"art", &Placed::art},
                                     {"offset", &Placed::offset}, {"tint", &Placed::tint}};

eng::Properties props(const nlohmann::json& list) { return eng::Properties(list, "map.tmj: layer L object 7"); }

}  // namespace

TEST(FieldTable, PresentPropertiesFillTheirMembersAndAbsentOnesKeepTheDefaults) {
    eng::Properties p = props(nlohmann::json::array({
        {{"name", "speed"}, {"type", "float"}, {"value", 4.25}},
        {{"name", "loop"}, {"type", "bool"}, {"value", true}},
        {{"name", "offset"}, {"type", "string"}, {"value", "-3,8"}},
        {{"name", "tint"}, {"type", "color"}, {"value", "#ff804020"}},
    }));
    Placed placed;
    eng::readFields(p, placed, kTable);
    EXPECT_FLOAT_EQ(placed.speed, 4.25f);
    EXPECT_TRUE(placed.loop);
    EXPECT_FLOAT_EQ(placed.offset.x, -3);
    EXPECT_FLOAT_EQ(placed.offset.y, 8);
    EXPECT_NEAR(placed.tint.r, 0x80 / 255.0f, 1e-4);
    EXPECT_NEAR(placed.tint.a, 1.0f, 1e-4);
    EXPECT_EQ(placed.count, 3);
    EXPECT_EQ(placed.art, "plain");
    EXPECT_NO_THROW(p.expectAllRead());  // each property the table names counts as read
}

TEST(FieldTable, AWrongTypeIsAContentErrorNamingTheObjectAndTheProperty) {
    eng::Properties p = props(nlohmann::json::array({{{"name", "count"}, {"type", "string"}, {"value", "three"}}}));
    Placed placed;
    try {
        eng::readFields(p, placed, kTable);
        FAIL() << "a string read as a whole number";
    } catch (const eng::ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("map.tmj: layer L object 7"), std::string::npos) << what;
        EXPECT_NE(what.find("count"), std::string::npos) << what;
    }
}

TEST(FieldTable, APropertyTheTableDoesNotNameIsStillUnread) {
    eng::Properties p = props(nlohmann::json::array({{{"name", "sped"}, {"type", "float"}, {"value", 2}}}));
    Placed placed;
    eng::readFields(p, placed, kTable);
    EXPECT_FLOAT_EQ(placed.speed, 1.5f);
    EXPECT_THROW(p.expectAllRead(), eng::ContentError);
}
