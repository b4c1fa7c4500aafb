#pragma once
// The game's one random source, seeded from --seed so replays repeat exactly.
#include <cstdint>

namespace eng {

class Random {
public:
    static void seed(uint64_t seed);
    static uint64_t next();
    // Integer in [minInclusive, maxExclusive); answers min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float range(float min, float max);
    static float value();  // [0, 1]
    static uint64_t state();
};

}  // namespace eng
