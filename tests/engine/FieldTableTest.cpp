// A class's field table reads a map object's properties as one read each would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/FieldTable.h"

namespace {

// The initialisers are the expected values wherever a property is absent: speed 1.5, count 3, art
// "plain". The description test also reads them through the derived class, as "1.5" for speed and
// "#ffffffff" for tint, so changing one here means changing the expectations too.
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

// A placed class whose builder reads one property itself and sets another's default first.
struct Built : Placed {
    // Declared in the table by type alone, with no member pointer, so a read leaves it at 0 even
    // when the map gives a value.
    float height = 0;
};
eng::FieldList baseFields() { return {{"isTrigger", eng::FieldType::Bool, "false", ""}}; }
// Entries with a member pointer are read into the object; entries with a FieldType are described
// but left unread. The third item of "count" replaces the member's 3 in the description.
const eng::FieldTable<Built> kBuilt{{{"height", eng::FieldType::Float, "", "computed"},
                                     {"count", &Built::count, "5"},
                                     {"speed", &Built::speed},
                                     {"tint", &Built::tint},
                                     {"layers", eng::FieldType::Mask, "Solid, OneWay", "read by the builder"}},
                                    {&baseFields}};

// The second argument comes back in error messages, and the wrong-type test searches for this
// exact text.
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
    kTable.read(p, placed);
    EXPECT_FLOAT_EQ(placed.speed, 4.25f);
    EXPECT_TRUE(placed.loop);
    EXPECT_FLOAT_EQ(placed.offset.x, -3);
    EXPECT_FLOAT_EQ(placed.offset.y, 8);
    // Colour text puts alpha first: "#ff804020" is alpha ff, red 80, green 40, blue 20, so red is
    // 128 / 255, about 0.502.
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
        kTable.read(p, placed);
        // Without this a read that throws nothing would pass the test, since the checks sit in the
        // catch block.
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
    // The misspelt "sped" raises nothing here and speed keeps 1.5; the mistake surfaces in
    // expectAllRead().
    kTable.read(p, placed);
    EXPECT_FLOAT_EQ(placed.speed, 1.5f);
    EXPECT_THROW(p.expectAllRead(), eng::ContentError);
}

TEST(FieldTable, ADeclaredPropertyIsLeftToTheBuilder) {
    eng::Properties p = props(nlohmann::json::array({
        {{"name", "height"}, {"type", "float"}, {"value", 9}},
        {{"name", "count"}, {"type", "int"}, {"value", 8}},
    }));
    Built built;
    kBuilt.read(p, built);
    EXPECT_EQ(built.count, 8);   // a member of the base class, read through the table
    EXPECT_FLOAT_EQ(built.height, 0);
    EXPECT_THROW(p.expectAllRead(), eng::ContentError);  // "height" is the builder's to read
}

TEST(FieldTable, TheDescriptionListsSharedFieldsFirstWithTypesAndDefaults) {
    const eng::FieldList list = kBuilt.describe();
    struct Row {
        const char* name;
        eng::FieldType type;
        const char* value;
    };
    // Shared fields come first, then the table's own entries in the order they were written.
    const Row expected[] = {{"isTrigger", eng::FieldType::Bool, "false"},
                            {"height", eng::FieldType::Float, ""},
                            {"count", eng::FieldType::Int, "5"},  // the builder's default, not the member's
                            {"speed", eng::FieldType::Float, "1.5"},
                            {"tint", eng::FieldType::Color, "#ffffffff"},
                            {"layers", eng::FieldType::Mask, "Solid, OneWay"}};
    // Fatal on purpose: the loop runs to list.size() and would index past the end of expected if
    // the list were longer.
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].name, expected[i].name);
        EXPECT_EQ(list[i].type, expected[i].type) << list[i].name;
        EXPECT_EQ(list[i].value, expected[i].value) << list[i].name;
    }
    // The text is the short decimal, not the nearest float's full expansion of about 0.200000003.
    EXPECT_EQ(eng::fieldText(0.2f), "0.2");
    EXPECT_EQ(eng::fieldText(eng::Vec2{16, -2.5f}), "16,-2.5");
    EXPECT_EQ(eng::fieldText(eng::Color{0x80 / 255.0f, 0x40 / 255.0f, 0x20 / 255.0f, 1}), "#ff804020");
}
