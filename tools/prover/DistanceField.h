#pragma once
// How far a point of the level is from a target, in tiles, going only through
// open cells (no solid tiles, no spikes, no kill zones): the search's measure
// of progress, so that a climb or a way round a wall counts as going forward.
#include <filesystem>
#include <vector>

#include "engine/Math.h"

namespace prover {

class LevelGrid {
public:
    static LevelGrid load(const std::filesystem::path& map);
    int width = 0, height = 0;
    bool hasLadders = false, hasOneWays = false;
    std::vector<char> blocked;  // [y * width + x], y up from the map's bottom
    bool isBlocked(int x, int y) const;
};

class DistanceField {
public:
    DistanceField(const LevelGrid& grid, eng::Vec2 target);
    // Tiles to the target from a point in world pixels, smooth between cell centres.
    float at(eng::Vec2 p) const;

private:
    float cell(int x, int y) const;
    const LevelGrid* m_grid;
    std::vector<float> m_dist;
    float m_far = 0;
};

}  // namespace prover
