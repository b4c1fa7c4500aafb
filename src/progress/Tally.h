#pragma once
// The counters a player earns (carrots, coins, food, chicks, levels of houses)
// are 32-bit, as the save holds them. A gain that would pass the top stops at
// the top instead of wrapping round to a negative count; a loss stops at the
// bottom. Amounts are 64-bit so that a product of two counters is exact.
#include <algorithm>
#include <cstdint>
#include <limits>

class Tally {
public:
    static constexpr int32_t sum(int32_t counter, int64_t amount) {
        const int64_t s = int64_t(counter) + amount;
        return int32_t(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    static constexpr void add(int32_t& counter, int64_t amount) { counter = sum(counter, amount); }
};
