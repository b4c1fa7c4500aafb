/*
 * Adds a fixed step to one shared 64-bit state per draw and scrambles the sum, so the sequence
 * depends on the seed and the number of draws so far.
 */
#include "engine/Random.h"

namespace eng {
namespace {
uint64_t s_state = 0x9E3779B97F4A7C15ull;
}

void Random::seed(uint64_t seed) { s_state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }

uint64_t Random::next() {
    // splitmix64: small, fast and the same on every machine
    uint64_t z = (s_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing and leaves the state where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - minInclusive);
    return int(int64_t(minInclusive) + int64_t(next() % span));
}

uint64_t Random::state() { return s_state; }

// The top 24 bits fit a float exactly.
float Random::value() { return float(next() >> 40) / float((1ull << 24) - 1); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace eng
