// Every level map against the rules a player relies on: it is drawn with its
// world's tileset and backgrounds, it has three stars, a finish flag and a
// checkpoint, nothing lies outside it, and no crown is placed twice in the game.
// (Tutorial texts in both languages: LocalizationTest.EveryLevelTutorialIsInBothLanguages.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/WorldTable.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads the shipped map files from disk and checks their contents, without starting the engine.
// The maps are parsed once into a sorted list that the tests share, and small helpers pull out an
// object's class, its properties and the flat list of objects. A level's number decides its world,
// and the world decides which tileset and backgrounds are expected. The crown tests also read
// progress.json, whose crownsCollected list sets the range of valid crown ids. Failures name the
// map through its file name.
const fs::path kAssets = fs::path(CT_SOURCE_DIR) / "assets";

// The world of a level (worlds by lock index), as the game's table has it.
int worldOf(int level) { return WorldTable::of(kAssets).worldOf(level); }

// The four castles draw with one of the keep's stones, under their world's backgrounds or the castle world's.
bool isCastle(int level) { return level == 9 || level == 24 || level == 41 || level == 50; }

struct LevelMap {
    int number = 0;
    std::string name;
    json map;
};

// Throws on a missing or malformed file, because json::parse is left with its default error
// handling; gtest reports that as a failure of the running test.
json load(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// The static list is built on the first call and then shared, so references into it stay valid for
// the whole run.
const std::vector<LevelMap>& levels() {
    static const std::vector<LevelMap> all = [] {
        std::vector<LevelMap> out;
        // Exactly two digits and a full-name match: level_07.tmj is taken as number 7, while
        // level_7.tmj or level_07_old.tmj would be passed over.
        const std::regex stem("level_([0-9]{2})\\.tmj");
        for (const auto& e : fs::directory_iterator(kAssets / "levels")) {
            std::smatch m;
            const std::string file = e.path().filename().string();
            if (!std::regex_match(file, m, stem)) continue;
            out.push_back({std::stoi(m[1]), file, load(e.path())});
        }
        // Directory iteration has no defined order, and TheLevelsAreThere expects the front entry
        // to be level 0.
        std::sort(out.begin(), out.end(), [](const LevelMap& a, const LevelMap& b) { return a.number < b.number; });
        return out;
    }();
    return all;
}

// An object may carry its class under either key. "type" wins when both are present, and an object
// with neither gives an empty string, which matches no class the tests look for.
std::string cls(const json& o) { return o.value("type", o.value("class", std::string())); }

// Returns copies in layer order. A layer without "objects", such as a tile layer, contributes
// nothing because value() falls back to an empty array.
std::vector<json> objects(const json& map) {
    std::vector<json> out;
    for (const json& layer : map.at("layers"))
        for (const json& o : layer.value("objects", json::array())) out.push_back(o);
    return out;
}

// The pointer leads into the object passed in, so it is good only while that object lives. Null
// means that the property is absent, and callers use that to tell "not set" from a value such as
// 0.
const json* property(const json& o, const std::string& name) {
    if (!o.contains("properties")) return nullptr;
    for (const json& p : o.at("properties"))
        if (p.at("name") == name) return &p.at("value");
    return nullptr;
}

// The other tests loop over levels() and would pass on an empty list, so this one makes sure there
// is something to check.
TEST(LevelMapsTest, TheLevelsAreThere) {
    ASSERT_FALSE(levels().empty());
    EXPECT_EQ(levels().front().number, 0);
}

// A castle draws with one of the keep's stones (castle_keep, castle_keep_moss...):
// each its own look, all with the keep's tiles and theme.
TEST(LevelMapsTest, EveryLevelIsDrawnWithItsWorldsTilesAndBackgrounds) {  // or a keep's, in a castle
    for (const LevelMap& l : levels()) {
        SCOPED_TRACE(l.name);
        const int world = isCastle(l.number) ? 6 : worldOf(l.number);
        const json& sets = l.map.at("tilesets");
        ASSERT_EQ(sets.size(), 1u);
        const std::string source = sets[0].at("source");
        const std::string keep = "../tilesets/castle_keep";
        const std::string tileset = !isCastle(l.number)          ? "../tilesets/world" + std::to_string(world) + ".tsj"
                                    : source.rfind(keep, 0) == 0 ? source
                                                                 : keep + ".tsj";
        EXPECT_EQ(source, tileset);
        // Every tile drawn is one of that tileset's tiles.
        const json ts = load(kAssets / "levels" / tileset);
        if (isCastle(l.number)) {
            const json* theme = property(ts, "theme");
            ASSERT_TRUE(theme);
            EXPECT_EQ(*theme, "castle_keep");
            EXPECT_EQ(ts.at("tiles"), load(kAssets / "levels" / (keep + ".tsj")).at("tiles")) << "not the keep's tiles";
        }
        const int first = sets[0].at("firstgid"), count = ts.at("tilecount");
        for (const json& layer : l.map.at("layers")) {
            if (layer.at("type") != "tilelayer") continue;
            for (const json& gid : layer.at("data")) {
                const int g = gid.get<int>() & 0x0fffffff;
                if (g != 0) {
                    ASSERT_GE(g, first) << layer.at("name");
                    ASSERT_LT(g, first + count) << layer.at("name");
                }
            }
        }
        int backgrounds = 0;
        for (const json& o : objects(l.map)) {
            if (cls(o) != "ParallaxBackground") continue;
            ++backgrounds;
            const std::string image = property(o, "image")->get<std::string>();
            // A castle stands under its own world's sky or the castle world's night.
            const bool own = image.rfind("backgrounds/world" + std::to_string(worldOf(l.number)) + "_", 0) == 0;
            EXPECT_TRUE(own || image.rfind("backgrounds/world" + std::to_string(world) + "_", 0) == 0) << image;
            EXPECT_TRUE(fs::exists(kAssets / image)) << image;
        }
        EXPECT_EQ(backgrounds, 3);
    }
}

TEST(LevelMapsTest, EveryLevelHasThreeStarsAFlagACheckpointAndItsOwnNumber) {
    for (const LevelMap& l : levels()) {
        SCOPED_TRACE(l.name);
        std::map<std::string, int> count;
        // -1 cannot equal a level's number, so a map whose LevelManager lacks levelNumber fails
        // even for level 0.
        int number = -1;
        for (const json& o : objects(l.map)) {
            ++count[cls(o)];
            if (cls(o) == "LevelManager" && property(o, "levelNumber")) number = property(o, "levelNumber")->get<int>();
        }
        // operator[] gives 0 for a class that never occurred, so a missing object shows up as a
        // wrong count.
        EXPECT_EQ(count["Star"], 3);
        EXPECT_EQ(count["FinishFlag"], 1);
        EXPECT_GE(count["Checkpoint"], 1);
        EXPECT_EQ(count["LevelManager"], 1);
        EXPECT_EQ(number, l.number);
    }
}

TEST(LevelMapsTest, NoObjectLiesOutsideItsMap) {
    for (const LevelMap& l : levels()) {
        SCOPED_TRACE(l.name);
        // The map's size is stored in tiles but objects are placed in pixels, so 100 tiles of 16
        // pixels give a limit of 1600.
        const double w = l.map.at("width").get<double>() * l.map.at("tilewidth").get<double>();
        const double h = l.map.at("height").get<double>() * l.map.at("tileheight").get<double>();
        for (const json& o : objects(l.map)) {
            // Objects without a size count as points. One that ends exactly on the right or bottom
            // edge still passes.
            const double x = o.at("x"), y = o.at("y"), ow = o.value("width", 0.0), oh = o.value("height", 0.0);
            EXPECT_TRUE(x >= 0 && y >= 0 && x + ow <= w && y + oh <= h)
                << cls(o) << " \"" << o.value("name", "") << "\" (id " << o.at("id") << ") at " << x << ", " << y;
        }
    }
}

TEST(LevelMapsTest, EveryCrownHasAnIdOfItsOwnInTheRecordsCrownList) {
    const json progress = load(kAssets / "config" / "progress.json");
    const size_t crowns = progress.at("crownsCollected").size();
    std::map<int, std::string> placed;
    for (const LevelMap& l : levels())
        for (const json& o : objects(l.map)) {
            if (cls(o) != "Crown") continue;
            const json* idx = property(o, "idx");
            ASSERT_NE(idx, nullptr) << l.name << ": a crown without idx";
            const int id = idx->get<int>();
            // The sign is tested before the cast, since a negative id would turn into a huge
            // size_t.
            EXPECT_TRUE(id >= 0 && size_t(id) < crowns) << l.name << ": crown " << id;
            // emplace leaves an existing entry alone and returns it, so on a duplicate the message
            // can name both the first level and this one.
            const auto [it, fresh] = placed.emplace(id, l.name);
            EXPECT_TRUE(fresh) << "crown " << id << " is in " << it->second << " and " << l.name;
        }
}

// The game's levels hold the record's crowns between them, each exactly once
// (the test above sees to "once"), so a player can collect every one.
TEST(LevelMapsTest, EveryLevelIsMadeAndEveryCrownOfTheRecordIsPlaced) {
    const int kLevels = WorldTable::of(kAssets).levelCount();
    std::vector<bool> made(kLevels, false);
    for (const LevelMap& l : levels())
        if (l.number >= 0 && l.number < kLevels) made[size_t(l.number)] = true;
    for (int n = 0; n < kLevels; ++n) EXPECT_TRUE(made[size_t(n)]) << "level " << n << " has no map";
    const json progress = load(kAssets / "config" / "progress.json");
    const size_t crowns = progress.at("crownsCollected").size();
    std::vector<bool> placed(crowns, false);
    for (const LevelMap& l : levels())
        for (const json& o : objects(l.map))
            if (cls(o) == "Crown")
                if (const json* idx = property(o, "idx"); idx && idx->get<int>() >= 0 && size_t(idx->get<int>()) < crowns)
                    placed[size_t(idx->get<int>())] = true;
    for (size_t id = 0; id < crowns; ++id) EXPECT_TRUE(placed[id]) << "crown " << id << " is in no level";
}

}  // namespace
