#pragma once
// The worlds of the game and the levels each holds, read once from
// config/progress.json: "firstLevelOfWorld" (world 0 starts at level 0, each
// next world at a later level) and "levelCount". Everything that asks which
// world a level is in, or how many levels there are, asks this table, so a new
// level or world is one edit of that file (and its map).
#include <filesystem>
#include <vector>

class WorldTable {
public:
    // The table of the content folder in use (eng::Assets::root()), read at the
    // first call for that folder. Throws eng::ContentError when it is missing or
    // does not hold together.
    static const WorldTable& get();
    static const WorldTable& of(const std::filesystem::path& assetsRoot);

    int levelCount() const { return m_firstLevel.back(); }
    int worldCount() const { return int(m_firstLevel.size()) - 1; }
    // The first level of `world`; firstLevel(worldCount()) is levelCount().
    int firstLevel(int world) const { return m_firstLevel.at(size_t(world)); }
    int lastLevel(int world) const { return firstLevel(world + 1) - 1; }
    // The world of a level 0..levelCount()-1.
    int worldOf(int level) const;
    bool isLastOfWorld(int level) const;

private:
    explicit WorldTable(const std::filesystem::path& configPath);
    std::vector<int> m_firstLevel;  // one more than the worlds: the last is the level count
};
