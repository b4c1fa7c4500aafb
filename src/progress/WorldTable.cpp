/*
 * Turns progress.json into a table that maps levels to worlds, refusing a file whose parts
 * disagree so that the lookups need no checks of their own. The constructor checks the starts of
 * the worlds, then holds the other lists against the counts that follow from them. Each content
 * folder gets one table, built on first use and kept.
 */
#include "progress/WorldTable.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"

WorldTable::WorldTable(const std::filesystem::path& configPath) {
    const std::string name = configPath.string();
    const nlohmann::json j = eng::Assets::readJson(configPath, "record's configuration");
    auto fail = [&](const std::string& why) { return eng::ContentError(name + ": " + why); };
    try {
        m_firstLevel = j.at("firstLevelOfWorld").get<std::vector<int>>();
        const int levels = j.at("levelCount").get<int>();
        if (m_firstLevel.empty() || m_firstLevel[0] != 0) throw fail("firstLevelOfWorld must start with level 0");
        for (size_t w = 1; w < m_firstLevel.size(); ++w)
            if (m_firstLevel[w] <= m_firstLevel[w - 1])
                throw fail("firstLevelOfWorld must rise: every world holds at least one level");
        if (levels <= m_firstLevel.back()) throw fail("levelCount leaves the last world without a level");
        // With starts 0, 5, 12 and 20 levels the list becomes 0, 5, 12, 20: three worlds, the last
        // ending at level 19. This must precede the size checks, since worldCount() leaves out
        // this end mark.
        m_firstLevel.push_back(levels);
        // One lock a world, and one entry a level in the per-level lists.
        if (j.at("starsToUnlockMap").size() != size_t(worldCount()))
            throw fail("starsToUnlockMap needs one entry for each of the " + std::to_string(worldCount()) + " worlds");
        for (const char* list : {"revivePrice", "unlockPrice", "starsCollected", "best_Times"})
            if (j.at(list).size() != size_t(levels))
                throw fail(std::string(list) + " needs one entry for each of the " + std::to_string(levels) + " levels");
    } catch (const nlohmann::json::exception& e) {
        throw fail(e.what());
    }
}

const WorldTable& WorldTable::get() { return of(eng::Assets::root()); }

const WorldTable& WorldTable::of(const std::filesystem::path& assetsRoot) {
    // Map entries stay put when others are added, so returned references remain valid. A
    // constructor that throws adds no entry, and the next call reads the file again.
    static std::map<std::filesystem::path, WorldTable> tables;
    auto it = tables.find(assetsRoot);
    if (it == tables.end())
        it = tables.emplace(assetsRoot, WorldTable(assetsRoot / "config" / "progress.json")).first;
    return it->second;
}

int WorldTable::worldOf(int level) const {
    // With starts 0, 5, 12, level 7 passes 5 but not 12: world 1. Levels past the end give the
    // last world, negative ones world 0.
    int world = 0;
    while (world + 1 < worldCount() && level >= m_firstLevel[size_t(world) + 1]) ++world;
    return world;
}

bool WorldTable::isLastOfWorld(int level) const {
    // The end mark is included, so the game's final level counts too.
    for (size_t w = 1; w < m_firstLevel.size(); ++w)
        if (level == m_firstLevel[w] - 1) return true;
    return false;
}
