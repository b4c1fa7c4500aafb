/*
 * Converts between the device clock's time points, ticks counted from year 1, and the stored
 * binary value. toBinary keeps the moment in UTC and marks it as local; fromBinary removes the
 * mark, checks that the clock can name the moment, and then adds the offset valid at that moment.
 * nowTicks gives local ticks as well, so the two can be subtracted and the span passed to
 * wholeSeconds.
 */
#include "progress/LocalDate.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace {

using TickSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr uint64_t kLocalMask = 0x8000000000000000ull;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr int64_t kTicksCeiling = 0x4000000000000000ll;

int64_t offsetTicksAtUtc(int64_t utcTicks) {
    // Callers check clockHolds first: outside that range the conversion to the clock's finer units
    // would overflow.
    const auto sinceEpoch = TickSpan(utcTicks - LocalDate::kUnixEpochTicks);
    const auto moment = eng::Device::Clock::time_point(std::chrono::duration_cast<eng::Device::Clock::duration>(sinceEpoch));
    return int64_t(eng::Device::utcOffsetAt(moment).count()) * LocalDate::kTicksPerSecond;
}

// Said once for a stored value, however many readers (houses, the tray) come to it.
void outsideTheClock(int64_t binary) {
    // Holds just the latest value reported, so a different one is logged and takes its place.
    static std::optional<int64_t> said;
    if (said == binary) return;
    said = binary;
    eng::Log::warning("LocalDate: a saved date lies outside what the clock holds (1677-09-21 to 2262-04-11); no time known");
}

}  // namespace

int64_t LocalDate::clockFirstTicks() {
    // Rounded up here and down in clockLastTicks, so both limits lie inside the clock's range.
    return kUnixEpochTicks + std::chrono::ceil<TickSpan>(eng::Device::Clock::duration::min()).count();
}

int64_t LocalDate::clockLastTicks() {
    return kUnixEpochTicks + std::chrono::floor<TickSpan>(eng::Device::Clock::duration::max()).count();
}

int64_t LocalDate::utcTicks(eng::Device::Clock::time_point moment) {
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
        moment.time_since_epoch());
    return kUnixEpochTicks + ticks.count();
}

int64_t LocalDate::nowTicks() {
    const auto moment = eng::Device::now();
    return utcTicks(moment) + int64_t(eng::Device::utcOffsetAt(moment).count()) * kTicksPerSecond;
}

int64_t LocalDate::toBinary(eng::Device::Clock::time_point moment) {
    int64_t stored = utcTicks(moment);
    if (stored < 0) stored += kTicksCeiling;
    return int64_t(uint64_t(stored) | kLocalMask);
}

std::optional<int64_t> LocalDate::fromBinary(int64_t binary) {
    const auto bits = uint64_t(binary);
    int64_t ticks = int64_t(bits & kTicksMask);
    if (bits & kLocalMask) {
        // The last day of the 62-bit range stands for moments before tick 0: kTicksCeiling - 1
        // becomes -1.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        if (!clockHolds(ticks)) {
            outsideTheClock(binary);
            return std::nullopt;
        }
        ticks += offsetTicksAtUtc(ticks);
        if (ticks < 0) ticks += kTicksPerDay;
    } else if (!clockHolds(ticks)) {
        outsideTheClock(binary);
        return std::nullopt;
    }
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

int32_t LocalDate::wholeSeconds(int64_t spanTicks) {
    const int64_t seconds = spanTicks / kTicksPerSecond;  // truncates towards zero, as the span's components do
    // Clamped before the cast, so a span beyond about 68 years stays at the 32-bit limit and does
    // not wrap.
    return int32_t(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
