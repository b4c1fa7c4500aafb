#pragma once
// The house level table. Every value follows from the level, with no upper
// limit; arithmetic is kept in 64 bits and clamped so that a level far beyond
// what a player reaches (a damaged or edited save) never overflows.
#include <cstdint>

class HouseLevels {
public:
    static int32_t stage(int32_t lvl);          // masterLvl: lvl / 5 + 1
    static int pictureIndex(int32_t lvl);       // 0..4: min(stage, 5) - 1
    static int32_t capacity(int32_t lvl);       // 2 x lvl
    static int32_t carrotsPerCycle(int32_t lvl);  // lvl
    static int32_t nextPrice(int32_t lvl);      // 4 x lvl coins
    static int32_t clampToInt(int64_t v);
};
