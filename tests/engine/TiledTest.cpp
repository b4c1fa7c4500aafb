// Tiled maps into scenes: tile colliders, objects through the factory, and the error lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/BoxCollider.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/MapData.h"
#include "engine/Physics.h"
#include "engine/PrefabFactory.h"
#include "engine/testing/TestWorld.h"

using eng::GameObject;
using nlohmann::json;

namespace {

// Writes a small tileset and map as JSON into a temporary folder, loads them into a scene, and
// checks the colliders, objects and error texts that come out. Tests change the map held in memory
// and then call load(), which writes it to disk first, so changes made after load() have no
// effect. Spring is the component the registered builder fills from an object's properties; its
// initial values show what stays when a property is absent.
struct Spring : eng::Component {
    float jumpSpeed = 100;
    bool loud = false;
    std::string sound;
};

// A 4x3 map of 16 px tiles. Tile 1 solid, 2 one-way with colliders tagged "Plank", 3 decoration.
//   row 0: . . . .
//   row 1: . 2 2 .
//   row 2: 1 1 1 3
class Tiled : public ::testing::Test {
public:
    // Also called by hand for each case of the bad-content test, so it has to rebuild the map and
    // tileset from scratch rather than add to them.
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("ct_tiled_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        json tiles = json::array();
        // Tile ids in the tileset start at 0, while map cells hold firstgid + id, so id 0 here is
        // cell value 1 in the map.
        tiles.push_back({{"id", 0}, {"properties", {{{"name", "collision"}, {"type", "string"}, {"value", "solid"}}}}});
        tiles.push_back({{"id", 1},
                         {"properties",
                          {{{"name", "collision"}, {"type", "string"}, {"value", "oneway"}},
                           {{"name", "colliderTag"}, {"type", "string"}, {"value", "Plank"}}}}});
        write("t.tsj", {{"tilecount", 3}, {"columns", 3}, {"tilewidth", 16}, {"tileheight", 16}, {"image", "t.png"},
                        {"tiles", tiles}});
        // Cells are listed from the top row down, and 0 is an empty cell. The object layer comes
        // second, where addObject expects it.
        map = {{"width", 4}, {"height", 3}, {"tilewidth", 16}, {"tileheight", 16}, {"orientation", "orthogonal"},
               {"tilesets", {{{"firstgid", 1}, {"source", "t.tsj"}}}},
               {"layers",
                {{{"type", "tilelayer"}, {"name", "ground"}, {"width", 4}, {"height", 3},
                  {"data", {0, 0, 0, 0, 0, 2, 2, 0, 1, 1, 1, 3}}},
                 {{"type", "objectgroup"}, {"name", "things"}, {"objects", json::array()}}}}};
        // Builds objects of class "Spring". The names read here are the ones its objects may set;
        // a misspelt one such as "JumpSped" ends in an error instead of being ignored.
        eng::PrefabFactory::add("Spring", [](GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
            o.addComponent<eng::BoxCollider>(def.size);
            auto& s = o.addComponent<Spring>();
            p.read("JumpSpeed", s.jumpSpeed);
            p.read("loud", s.loud);
            p.read("sound", s.sound);
        });
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        // The registered builders are static state that would otherwise reach the next test.
        eng::PrefabFactory::clear();
    }
    void write(const std::string& name, const json& j) { std::ofstream(dir / name) << j.dump(); }
    void addObject(json o) { map["layers"][1]["objects"].push_back(std::move(o)); }
    eng::MapData& load() {
        write("m.tmj", map);
        return eng::MapData::loadIntoScene(dir / "m.tmj");
    }
    // Turns the outcome of a load into text. Only ContentError is caught, so another kind of
    // exception still fails the test, and a load that succeeds gives a text that matches no
    // expected message.
    std::string errorOf() {
        try {
            load();
        } catch (const eng::ContentError& e) {
            return e.what();
        }
        return "no error";
    }

    eng::testing::TestWorld world;
    std::filesystem::path dir;
    json map;
};

TEST_F(Tiled, TilesBecomeMergedCollidersOnTheirLayersWithTags) {
    load();
    auto& physics = world.physics();
    // World y is up: the bottom row spans y 0..16, the middle row 16..32.
    auto floors = physics.overlapAreaAll({0.5f, 1}, {47.5f, 15}, eng::Layers::bit(8));
    ASSERT_EQ(floors.size(), 1u) << "three solid tiles in a row are one box";
    EXPECT_EQ(floors[0]->bounds().minX, 0);
    EXPECT_EQ(floors[0]->bounds().maxX, 48);
    // Column 3 spans x 48 to 64; the query stays inside it and asks for every layer.
    EXPECT_EQ(physics.overlapArea({49, 1}, {63, 15}, ~0u), nullptr) << "decoration does not collide";
    // One-way tiles are on layer 9. Row 1 of 3 counted from the top has one row below it, so its
    // lower edge is at y 16.
    auto* plank = physics.overlapArea({17, 17}, {20, 20}, eng::Layers::bit(9));
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->tag(), "Plank");
    EXPECT_EQ(plank->bounds().minY, 16);
    EXPECT_EQ(plank->bounds().maxY, 32);
}

TEST_F(Tiled, ObjectsAreBuiltByClassWithTheirPropertiesAtTheirWorldPosition) {
    addObject({{"id", 7}, {"name", "boing"}, {"type", "Spring"}, {"x", 16}, {"y", 8}, {"width", 16}, {"height", 8},
               {"properties",
                {{{"name", "JumpSpeed"}, {"type", "float"}, {"value", 320.5}},
                 {{"name", "loud"}, {"type", "bool"}, {"value", true}},
                 {{"name", "tag"}, {"type", "string"}, {"value", "Spring"}}}}});
    auto& data = load();
    GameObject* o = data.map().objectById(7);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "boing");
    // The builder does not read "tag"; it is accepted all the same and ends up on the object.
    EXPECT_EQ(o->tag(), "Spring");
    // The file gives the top left corner and the scene uses the centre, so x is 16 + 16 / 2 = 24.
    EXPECT_EQ(o->transform().position(), (eng::Vec3{24, 36, 0}));  // map height 48 - (8 + 4)
    auto* s = o->getComponent<Spring>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->jumpSpeed, 320.5f);
    EXPECT_TRUE(s->loud);
    EXPECT_EQ(s->sound, "") << "absent properties keep the field's default";
}

TEST_F(Tiled, BadContentIsOneLineNamingFileLayerAndObject) {
    struct Case {
        const char* what;
        // Gets the fixture as an argument, since the table is built once and each change is made
        // only after a new SetUp.
        std::function<void(Tiled&)> spoil;
        std::string expected;
    } cases[] = {
        {"unknown class", [](Tiled& t) { t.addObject({{"id", 3}, {"type", "Sprnig"}, {"x", 0}, {"y", 0}}); },
         "m.tmj: layer things object 3: unknown class \"Sprnig\""},
        {"wrong property type",
         [](Tiled& t) {
             t.addObject({{"id", 4}, {"type", "Spring"}, {"x", 0}, {"y", 0},
                          {"properties", {{{"name", "JumpSpeed"}, {"type", "string"}, {"value", "fast"}}}}});
         },
         "m.tmj: layer things object 4: property \"JumpSpeed\" should be a number, not string"},
        {"unknown property",
         [](Tiled& t) {
             t.addObject({{"id", 5}, {"type", "Spring"}, {"x", 0}, {"y", 0},
                          {"properties", {{{"name", "JumpSped"}, {"type", "float"}, {"value", 1}}}}});
         },
         "m.tmj: layer things object 5: unknown property \"JumpSped\""},
        {"tile in no tileset", [](Tiled& t) { t.map["layers"][0]["data"][0] = 9; },
         "m.tmj: layer ground: tile 9 at column 0, row 0 is in no tileset"},
        {"missing tileset", [](Tiled& t) { t.map["tilesets"][0]["source"] = "gone.tsj"; },
         "gone.tsj: cannot open the tileset"},
        {"short tile data", [](Tiled& t) { t.map["layers"][0]["data"] = json::array({1, 2}); },
         "m.tmj: layer ground: tile data has 2 cells, expected 12"},
        {"bad collision kind",
         [](Tiled& t) {
             // Replaces the good tileset on disk, so the error names the tileset file and the
             // tile's id, not the map's layer.
             t.write("t.tsj", {{"tilecount", 3},
                               {"columns", 3},
                               {"tiles", {{{"id", 0}, {"properties", {{{"name", "collision"}, {"value", "sticky"}}}}}}}});
         },
         "t.tsj: tile 0: collision \"sticky\" should be solid, oneway or ladder"},
    };
    for (const Case& c : cases) {
        // Undoes the previous case's damage; otherwise its error could come up first and hide the
        // one expected here.
        SetUp();
        c.spoil(*this);
        std::string error = errorOf();
        // Searches for the expected text instead of comparing the whole, so more text may stand
        // around it, such as a folder before the file name.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
    try {
        // Called directly because load() would write a map file first. The next line is reached
        // only when nothing is thrown.
        eng::MapData::loadIntoScene(dir / "nope.tmj");
        ADD_FAILURE() << "a missing map must be an error";
    } catch (const eng::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("nope.tmj: cannot open the map"), std::string::npos);
    }
}

}  // namespace
