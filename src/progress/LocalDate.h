#pragma once
// Local date and time in the runtime's 64-bit form the save file stores: ticks
// of 100 ns since 0001-01-01. As a binary value (the "DateString" text), bit 63
// marks a local time and the low 62 bits hold that moment in UTC; reading it
// back adds the device's UTC offset for that moment again.
#include <cstdint>
#include <optional>

#include "engine/Device.h"

class LocalDate {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // The first and last moments (UTC ticks) the device's clock can name: its
    // time points are 64-bit nanoseconds from 1970, so 1677-09-21 to 2262-04-11.
    static int64_t clockFirstTicks();
    static int64_t clockLastTicks();
    static bool clockHolds(int64_t utcTicks) { return utcTicks >= clockFirstTicks() && utcTicks <= clockLastTicks(); }

    // Local ticks of the device's clock now.
    static int64_t nowTicks();
    static int64_t utcTicks(eng::Device::Clock::time_point moment);
    // The binary value of the local time at a moment (always negative).
    static int64_t toBinary(eng::Device::Clock::time_point moment);
    // Local ticks of a binary value; none when it names no representable date or
    // one outside what the clock holds (that is logged once per reading).
    static std::optional<int64_t> fromBinary(int64_t binary);
    // Whole seconds of a span of ticks, fractions dropped towards zero, kept within 32 bits.
    static int32_t wholeSeconds(int64_t spanTicks);
};
