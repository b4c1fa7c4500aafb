/*
 * Writes the present moment as save text and turns such a text back into seconds passed.
 */
#include "village/AwayTime.h"

#include <charconv>

#include "engine/Device.h"
#include "progress/LocalDate.h"

std::string AwayTime::nowText() { return std::to_string(LocalDate::toBinary(eng::Device::now())); }

int32_t AwayTime::secondsSince(const std::string& storedText) {
    int64_t binary = 0;
    const char* end = storedText.data() + storedText.size();
    auto [ptr, ec] = std::from_chars(storedText.data(), end, binary);
    // The whole text must be one number: an empty text or "12x" counts as no time away.
    if (ec != std::errc() || ptr != end) return 0;
    const std::optional<int64_t> then = LocalDate::fromBinary(binary);
    if (!then) return 0;
    const int32_t s = LocalDate::wholeSeconds(LocalDate::nowTicks() - *then);
    return s > 0 ? s : 0;
}
