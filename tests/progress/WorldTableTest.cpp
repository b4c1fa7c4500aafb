// The world table: the game's worlds and levels as config/progress.json has them,
// and a table that does not hold together refused with one line naming why.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "progress/WorldTable.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(CT_SOURCE_DIR) / "assets";

// A content folder whose progress.json is the game's, changed by `edit`.
fs::path folderWith(const std::function<void(nlohmann::json&)>& edit) {
    // The count and the process id give each call a folder of its own. WorldTable::of reads a
    // folder only once, so a reused path could answer with an earlier table.
    static int count = 0;
    const fs::path root = fs::temp_directory_path() / ("ct_worlds_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    fs::create_directories(root / "config");
    // Starting from the game's own table leaves the edit as the only thing that differs.
    nlohmann::json j = nlohmann::json::parse(std::ifstream(kAssets / "config" / "progress.json"));
    edit(j);
    std::ofstream(root / "config" / "progress.json") << j.dump();
    return root;
}

}  // namespace

TEST(WorldTable, TheGamesWorldsAndLevels) {
    const WorldTable& t = WorldTable::of(kAssets);
    EXPECT_EQ(t.levelCount(), 52);
    EXPECT_EQ(t.worldCount(), 7);
    // The same address shows that the second call did not build another table.
    EXPECT_EQ(&WorldTable::of(kAssets), &t);  // read once
    struct Case {
        int level, world;
        bool last;
    } cases[] = {{0, 0, false}, {2, 0, true}, {3, 1, false}, {9, 1, true}, {10, 2, false},
                 {41, 5, true}, {42, 6, false}, {50, 6, false}, {51, 6, true}};
    // The cases sit at the edges of worlds: level 2 ends world 0 and level 3 opens world 1.
    for (const Case& c : cases) {
        EXPECT_EQ(t.worldOf(c.level), c.world) << c.level;
        EXPECT_EQ(t.isLastOfWorld(c.level), c.last) << c.level;
    }
    // One past the last world is allowed and gives the level count, so a world's levels run from
    // firstLevel(w) up to firstLevel(w + 1).
    EXPECT_EQ(t.firstLevel(7), 52);
    EXPECT_EQ(t.lastLevel(6), 51);
}

TEST(WorldTable, ATableThatDoesNotHoldTogetherIsBrokenContent) {
    using nlohmann::json;
    // Each edit breaks one rule. Starting world 2 at level 3, where world 1 starts too, leaves
    // world 1 empty; a level count of 42 leaves none for world 6, which begins at 42. Erasing
    // entry 6 or 51 shortens a list by its last element.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        // A part of the expected error text, enough to tell which rule refused the table.
        const char* message;
    } cases[] = {
        {"no worlds", [](json& j) { j.erase("firstLevelOfWorld"); }, "firstLevelOfWorld"},
        {"no level count", [](json& j) { j.erase("levelCount"); }, "levelCount"},
        {"world 0 late", [](json& j) { j["firstLevelOfWorld"][0] = 1; }, "must start with level 0"},
        {"an empty world", [](json& j) { j["firstLevelOfWorld"][2] = 3; }, "must rise"},
        {"an empty last world", [](json& j) { j["levelCount"] = 42; }, "last world without a level"},
        {"a lock short", [](json& j) { j["starsToUnlockMap"].erase(6); }, "starsToUnlockMap needs one entry for each of the 7 worlds"},
        {"a price short", [](json& j) { j["revivePrice"].erase(51); }, "revivePrice needs one entry for each of the 52 levels"},
        {"a world of text", [](json& j) { j["firstLevelOfWorld"][1] = "three"; }, "progress.json"},
    };
    for (const Case& c : cases) {
        const fs::path root = folderWith(c.edit);
        try {
            WorldTable::of(root);
            // Reached only when the table was accepted. An exception of another type is not caught
            // here and fails the test, so a JSON type error must also arrive as ContentError.
            ADD_FAILURE() << c.what;
        } catch (const eng::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        // Runs after a failed check as well, since neither macro above leaves the test.
        fs::remove_all(root);
    }
}
