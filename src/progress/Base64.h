#pragma once
// Standard base64 with padding, as the array helpers' texts use it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    static std::string encode(const std::vector<uint8_t>& bytes);
    // None for text that is not base64 (white space is skipped, as the other side's decoder does).
    static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};
