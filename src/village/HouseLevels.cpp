/*
 * Derives a house's stage, picture, capacity, yield and price from its level alone.
 */
#include "village/HouseLevels.h"

#include <algorithm>
#include <limits>

int32_t HouseLevels::clampToInt(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
int32_t HouseLevels::stage(int32_t lvl) { return lvl / 5 + 1; }
// Level 12 is stage 3 and picture 2; from level 20 on, picture 4 stays.
int HouseLevels::pictureIndex(int32_t lvl) { return std::clamp(stage(std::max(lvl, 0)), 1, 5) - 1; }
int32_t HouseLevels::capacity(int32_t lvl) { return clampToInt(2 * int64_t(lvl)); }
int32_t HouseLevels::carrotsPerCycle(int32_t lvl) { return lvl; }
int32_t HouseLevels::nextPrice(int32_t lvl) { return clampToInt(4 * int64_t(lvl)); }
